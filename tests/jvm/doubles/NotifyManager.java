// NotifyManager.java (test host): records each reminder request with its arguments.
public final class NotifyManager {
    private NotifyManager() {}

    public static void showLocalNotification(String text, int first, int second) {
        HostCalls.record("NotifyManager", "showLocalNotification", "(Ljava/lang/String;II)V",
                "(\"" + text + "\", " + first + ", " + second + ")", "void");
    }
}
