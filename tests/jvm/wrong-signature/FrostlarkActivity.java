// FrostlarkActivity.java (test host, wrong signature): ShareApp takes a String, so the
// game's "()V" lookup does not find it; showReview is as the game expects.
public final class FrostlarkActivity {
    private FrostlarkActivity() {}

    public static void ShareApp(String text) {
        HostCalls.record("FrostlarkActivity", "ShareApp", "(Ljava/lang/String;)V",
                "(\"" + text + "\")", "void");
    }

    public static void showReview() {
        HostCalls.record("FrostlarkActivity", "showReview", "()V", "()", "void");
    }
}
