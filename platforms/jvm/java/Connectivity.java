// Connectivity.java: the host's network check on the JVM: a network interface other than
// loopback that is up and has an address, checked at most once per REFRESH_SECONDS (the game
// asks every frame); the simulated offline state (--offline) answers false.
import java.net.NetworkInterface;
import java.net.SocketException;
import java.util.Enumeration;

public final class Connectivity {
    static final double REFRESH_SECONDS = 1.0;
    /** Answer "offline" whatever the network says. */
    static volatile boolean simulateOffline;

    private static boolean online;
    private static long checkedAt;
    private static boolean checked;

    private Connectivity() {}

    static boolean anyInterfaceUp() {
        try {
            Enumeration<NetworkInterface> all = NetworkInterface.getNetworkInterfaces();
            while (all != null && all.hasMoreElements()) {
                NetworkInterface i = all.nextElement();
                if (i.isUp() && !i.isLoopback() && i.getInetAddresses().hasMoreElements())
                    return true;
            }
        } catch (SocketException e) {
            return false;
        }
        return false;
    }

    public static boolean isConnectedToInternet() {
        if (simulateOffline) return false;
        long now = System.nanoTime();
        if (!checked || (now - checkedAt) / 1e9 >= REFRESH_SECONDS) {
            online = anyInterfaceUp();
            checkedAt = now;
            checked = true;
        }
        return online;
    }
}
