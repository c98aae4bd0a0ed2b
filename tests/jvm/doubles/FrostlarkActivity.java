// FrostlarkActivity.java (test host): records each share and review request.
public final class FrostlarkActivity {
    private FrostlarkActivity() {}

    public static void ShareApp() {
        HostCalls.record("FrostlarkActivity", "ShareApp", "()V", "()", "void");
    }

    public static void showReview() {
        HostCalls.record("FrostlarkActivity", "showReview", "()V", "()", "void");
    }
}
