// ADActivity.java (test host): the rewarded video as the scenarios set it; records each call.
public final class ADActivity {
    private ADActivity() {}

    public static void AdsInitialize() {
        HostCalls.record("ADActivity", "AdsInitialize", "()V", "()", "void");
    }

    public static boolean IsRewardedLoaded() {
        boolean ready = HostCalls.videoReady;
        HostCalls.record("ADActivity", "IsRewardedLoaded", "()Z", "()",
                HostCalls.throwing.contains("IsRewardedLoaded") ? "throws" : "" + ready);
        HostCalls.maybeThrow("IsRewardedLoaded");
        return ready;
    }

    public static void ShowRewardedVideoAd() {
        HostCalls.record("ADActivity", "ShowRewardedVideoAd", "()V", "()", "void");
    }

    public static boolean ISREWARDGRANT() {
        synchronized (HostCalls.class) {
            boolean granted = HostCalls.rewardsToReport > 0;
            if (granted) --HostCalls.rewardsToReport;
            HostCalls.record("ADActivity", "ISREWARDGRANT", "()Z", "()", "" + granted);
            return granted;
        }
    }
}
