// FrostlarkNative.java: the game's native library as the Java host sees it. The thread that
// calls start is the loop's thread: every other method must be called on it (a call from
// another thread is refused, with a line on the game's log). The library makes its calls
// into the host classes on that thread too, looking them up through this class's loader.
public final class FrostlarkNative {
    /** Touch phases of touch(). */
    public static final int DOWN = 0;
    public static final int MOVE = 1;
    public static final int UP = 2;
    public static final int CANCELLED = 3;

    private FrostlarkNative() {}

    /** Loads the library from its file (an absolute path). */
    public static void load(String libraryFile) {
        System.load(libraryFile);
    }

    /**
     * Opens the window of width x height pixels and launches the game on the asset folder and
     * the settings store at storePath ("" for the default store). seed < 0: a random seed.
     */
    public static native boolean start(String assetFolder, String storePath, int width,
            int height, long seed);

    /** One frame of seconds (not paced); false once the game has ended. */
    public static native boolean frame(double seconds);

    /**
     * Runs the loop until the game ends or the window closes, or maxFrames frames when
     * maxFrames > 0; fixedSeconds > 0 makes every frame that long, unpaced. The frames run.
     */
    public static native int run(int maxFrames, double fixedSeconds);

    /** A touch in window pixels (origin top left) with its phase (DOWN, MOVE, UP, CANCELLED). */
    public static native void touch(int id, float x, float y, int phase);

    /** The back key, pressed and released. */
    public static native void back();

    public static native void background();

    public static native void foreground();

    /** Ends the game and closes its window. */
    public static native void quit();

    /** The game's state as one JSON object (see the library's jni_entry.cpp). */
    public static native String state();
}
