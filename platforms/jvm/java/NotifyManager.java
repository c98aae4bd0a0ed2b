// NotifyManager.java: the host's reminder on the JVM: each request is a line in
// reminders.txt beside the settings store (text, then the two numbers as given).
public final class NotifyManager {
    private NotifyManager() {}

    public static void showLocalNotification(String text, int first, int second) {
        HostRecord.request("reminders.txt", "reminder requested: text=" + HostRecord.quoted(text)
                + " first=" + first + " second=" + second);
    }
}
