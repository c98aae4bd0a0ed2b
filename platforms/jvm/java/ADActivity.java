// ADActivity.java: the host's rewarded video on the JVM. A video counts as loaded
// LOAD_SECONDS after AdsInitialize and again after each show; a show runs VIDEO_SECONDS (said
// on the console, as there is no video to draw) and earns one reward, which ISREWARDGRANT
// reports once. Times are the host's wall clock, as a phone's ad service would keep them.
public final class ADActivity {
    static final double LOAD_SECONDS = 3.0;
    static final double VIDEO_SECONDS = 5.0;

    private static boolean initialized;
    private static long loadStarted;
    private static boolean showing;
    private static long showStarted;
    private static int unreportedRewards;

    private ADActivity() {}

    private static double secondsSince(long nanos) {
        return (System.nanoTime() - nanos) / 1e9;
    }

    /** A show that has run its time ends with its reward, and the next video starts loading. */
    private static void update() {
        if (showing && secondsSince(showStarted) >= VIDEO_SECONDS) {
            showing = false;
            ++unreportedRewards;
            loadStarted = System.nanoTime();
            HostRecord.say("rewarded video watched to the end: one reward");
        }
    }

    public static void AdsInitialize() {
        if (initialized) return;
        initialized = true;
        loadStarted = System.nanoTime();
        HostRecord.say("ad service ready; a rewarded video loads");
    }

    public static boolean IsRewardedLoaded() {
        update();
        return initialized && !showing && secondsSince(loadStarted) >= LOAD_SECONDS;
    }

    public static void ShowRewardedVideoAd() {
        if (!IsRewardedLoaded()) return;
        showing = true;
        showStarted = System.nanoTime();
        HostRecord.say("rewarded video playing (" + (int) VIDEO_SECONDS + " s)");
    }

    public static boolean ISREWARDGRANT() {
        update();
        if (unreportedRewards == 0) return false;
        --unreportedRewards;
        return true;
    }
}
