// Connectivity.java (test host): online as the scenarios set it; records each call.
public final class Connectivity {
    private Connectivity() {}

    public static boolean isConnectedToInternet() {
        boolean online = HostCalls.online;
        HostCalls.record("Connectivity", "isConnectedToInternet", "()Z", "()", "" + online);
        return online;
    }
}
