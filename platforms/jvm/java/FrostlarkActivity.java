// FrostlarkActivity.java: the host activity's services on the JVM: sharing and reviewing the
// game, each a line in host-requests.txt beside the settings store and on the console.
public final class FrostlarkActivity {
    private FrostlarkActivity() {}

    public static void ShareApp() {
        HostRecord.request("host-requests.txt", "share requested: the game's store page");
    }

    public static void showReview() {
        HostRecord.request("host-requests.txt", "review requested: the game's store page");
    }
}
