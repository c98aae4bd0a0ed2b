// FrostlarkHarness.java: drives the game through its library as a Java host does and checks
// what reaches the host classes and what the game makes of their answers. One scenario a
// run (one JVM loads the library once):
//   java FrostlarkHarness SCENARIO LIBRARY ASSETS WORKDIR
// Each check prints "ok: ..." or "FAIL: ..."; the exit status is 1 when any failed. The calls
// the Java side saw are printed at the end, one row for each distinct call and answer.
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Set;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

public final class FrostlarkHarness {
    static final double DT = 1.0 / 120.0;
    static final int FPS = 120;
    static final double DESIGN_W = 1024;
    static final double DESIGN_H = 768;
    static final String[] QUERIES = {"ISREWARDGRANT", "isConnectedToInternet", "IsRewardedLoaded"};

    // The main menu's buttons and a tile of the level select's first page, in design units, on a
    // 4:3 window (neither aspect class).
    static final double[] FREE_HINT = {935, 145};
    static final double[] SHARE = {630, 145};
    static final double[] PLAY = {585, 275};
    static final double[] TILE = {375, 545};

    /** The rate prompt's rate button, once its panel rests. */
    static final double[] RATE = {400, 250};

    static int width = 640;
    static int height = 480;
    static int failures;

    private FrostlarkHarness() {}

    static void check(boolean ok, String what) {
        System.out.println((ok ? "ok: " : "FAIL: ") + what);
        if (!ok) ++failures;
    }

    static String state() {
        String s = FrostlarkNative.state();
        return s == null ? "" : s;
    }

    /** The first value of "name" in the state (the game's globals come first). */
    static String field(String name) {
        Matcher m = Pattern.compile("\"" + Pattern.quote(name) + "\":(\"[^\"]*\"|[^,}\\]]+)")
                .matcher(state());
        return m.find() ? m.group(1) : "";
    }

    static int intField(String name) {
        String v = field(name);
        try {
            return Integer.parseInt(v);
        } catch (NumberFormatException e) {
            return Integer.MIN_VALUE;
        }
    }

    /** A stored integer of the settings store (the authority for hints and points). */
    static int stored(String key) {
        String s = state();
        int at = s.indexOf("\"store\":{");
        Matcher m = Pattern.compile("\"" + Pattern.quote(key) + "\":(-?[0-9]+)").matcher(s);
        return at >= 0 && m.find(at) ? Integer.parseInt(m.group(1)) : Integer.MIN_VALUE;
    }

    /** The running scene's named nodes that show, with opacity and centre (design units). */
    record Named(String name, int opacity, double[] centre) {}

    static List<Named> nodes() {
        String s = state();
        int at = s.indexOf("\"nodes\":[");
        List<Named> out = new java.util.ArrayList<>();
        if (at < 0) return out;
        Matcher m = Pattern.compile("\\{\"name\":\"([^\"]*)\",\"opacity\":([0-9]+),"
                + "\"x\":(-?[0-9.]+),\"y\":(-?[0-9.]+)\\}").matcher(s);
        m.region(at, s.length());
        while (m.find())
            out.add(new Named(m.group(1), Integer.parseInt(m.group(2)),
                    new double[] {Double.parseDouble(m.group(3)), Double.parseDouble(m.group(4))}));
        return out;
    }

    static Named node(String name) {
        for (Named n : nodes())
            if (n.name().equals(name)) return n;
        return null;
    }

    /** The play screen's objects with an opacity: 255 listed, 253 found. */
    static List<Named> objects(int opacity) {
        return nodes().stream()
                .filter(n -> n.name().matches("object[0-9]+") && n.opacity() == opacity)
                .toList();
    }

    /** Taps the listed objects until all ten are found (at most 20 taps). */
    static boolean completeLevel() {
        for (int taps = 0; taps < 20 && objects(253).size() < 10; ++taps) {
            List<Named> listed = objects(255);
            if (listed.isEmpty()) {
                frames(12);
                continue;
            }
            tap(listed.get(0).centre());
            frames(12);
        }
        return objects(253).size() == 10;
    }

    static String screen() {
        return field("screen").replace("\"", "");
    }

    /** How many of the engine's kept log lines contain text. */
    static int logLines(String text) {
        String s = state();
        int at = s.indexOf("\"log\":[");
        if (at < 0) return 0;
        int n = 0;
        for (int i = s.indexOf(text, at); i >= 0; i = s.indexOf(text, i + text.length())) ++n;
        return n;
    }

    static boolean frames(int n) {
        for (int i = 0; i < n; ++i)
            if (!FrostlarkNative.frame(DT)) return false;
        return true;
    }

    static void seconds(double s) {
        frames((int) Math.round(s * FPS));
    }

    /** A tap at a design point: down, two frames, up, two frames. */
    static void tap(double[] design) {
        float x = (float) (design[0] * width / DESIGN_W);
        float y = (float) ((DESIGN_H - design[1]) * height / DESIGN_H);
        FrostlarkNative.touch(0, x, y, FrostlarkNative.DOWN);
        frames(2);
        FrostlarkNative.touch(0, x, y, FrostlarkNative.UP);
        frames(2);
    }

    /** Frames until screen runs (at most 5 s), then a second for its entry to settle. */
    static boolean reach(String wanted) {
        for (int i = 0; i < 5 * FPS && !screen().equals(wanted); ++i) frames(1);
        seconds(1);
        return screen().equals(wanted);
    }

    static int[] queryCounts() {
        int[] c = new int[QUERIES.length];
        for (int i = 0; i < QUERIES.length; ++i) c[i] = HostCalls.count(QUERIES[i]);
        return c;
    }

    /** Each of the queries is asked in every one of n frames, in the game's order. */
    static void queriesEveryFrame(String where, String... queries) {
        int[] before = queryCounts();
        int n = 2 * FPS;
        frames(n);
        int[] after = queryCounts();
        for (int i = 0; i < QUERIES.length; ++i) {
            boolean expected = queries.length == 0 || List.of(queries).contains(QUERIES[i]);
            if (!expected) continue;
            check(after[i] - before[i] == n,
                    where + ": " + QUERIES[i] + " reached Java in each of " + n + " frames (got "
                            + (after[i] - before[i]) + ")");
        }
        if (queries.length == 0 && HostCalls.keepCalls) {
            List<HostCalls.Call> all = HostCalls.all();
            List<HostCalls.Call> last = all.subList(all.size() - 3, all.size());
            check(last.get(0).method().equals(QUERIES[0]) && last.get(1).method().equals(QUERIES[1])
                            && last.get(2).method().equals(QUERIES[2]),
                    where + ": a frame asks for the reward, then the network, then the video");
        }
    }

    static void printTable() {
        Set<String> rows = new LinkedHashSet<>();
        for (HostCalls.Call c : HostCalls.all()) rows.add(c.row());
        System.out.println("calls seen from Java (class | method | signature | arguments | answer):");
        for (String r : rows) System.out.println("  " + r);
    }

    static long rssKiB() throws IOException {
        for (String line : Files.readAllLines(Path.of("/proc/self/status")))
            if (line.startsWith("VmRSS:")) return Long.parseLong(line.replaceAll("[^0-9]", ""));
        return -1;
    }

    // The scenarios.

    /** The calls of the bridge with the test host, over the three screens. */
    static void calls() {
        frames(1);
        check(HostCalls.count("AdsInitialize") == 1, "launch called AdsInitialize once");
        check(reach("MainScreen"), "the main menu runs");
        check(HostCalls.count("AdsInitialize") == 1, "AdsInitialize stayed at one call");
        queriesEveryFrame("main menu");

        HostCalls.videoReady = true;
        frames(1);
        check(field("ISREWARDLOADED").equals("true"), "a video ready in Java reads as ready");
        HostCalls.videoReady = false;
        frames(1);
        check(field("ISREWARDLOADED").equals("false"), "and no video as none");

        int hints = stored("HINTCOUNT");
        HostCalls.videoReady = true;
        frames(1);
        tap(FREE_HINT);
        frames(10);
        check(HostCalls.count("ShowRewardedVideoAd") == 1, "the free-hint button showed a video");
        check(stored("HINTCOUNT") == hints, "no hints before Java grants the reward");
        HostCalls.rewardsToReport = 1;
        frames(1);
        check(stored("HINTCOUNT") == hints + 2, "the reward granted in Java gave two hints");
        seconds(2);
        check(stored("HINTCOUNT") == hints + 2, "and only once");
        HostCalls.rewardsToReport = 1;
        frames(2);
        check(stored("HINTCOUNT") == hints + 2, "a reward nobody asked for gives nothing");

        tap(SHARE);
        frames(10);
        check(HostCalls.count("ShareApp") == 1, "the share button called ShareApp once");

        tap(PLAY);
        check(reach("LevelScreen"), "the play button opened the level select");
        queriesEveryFrame("level select");
        HostCalls.rewardsToReport = 1;
        frames(2);
        check(stored("HINTCOUNT") == hints + 2, "a reward on the level select gives nothing");

        tap(TILE);
        check(reach("PlayArea"), "a tile opened the play screen");
        queriesEveryFrame("play screen");
    }

    /** The third level completed in a day brings the rate prompt; rate calls showReview. */
    static void review() {
        check(reach("MainScreen"), "the main menu runs");
        tap(PLAY);
        check(reach("LevelScreen"), "the level select runs");
        tap(TILE);
        check(reach("PlayArea"), "the play screen runs");
        for (int round = 1; round <= 3; ++round) {
            check(objects(255).size() == 5, "level " + round + ": five objects listed");
            check(completeLevel(), "level " + round + ": all ten objects found");
            seconds(2);
            check(stored("RATELEVELCOUNT") == round, "level " + round + ": counted for the day");
            if (round == 3) break;
            Named replay = node("replayButton");
            check(replay != null, "the result popup offers a replay");
            if (replay == null) return;
            tap(replay.centre());
            seconds(2);
        }
        check(HostCalls.count("showReview") == 0, "no review before the player asks");
        tap(RATE);
        frames(10);
        List<HostCalls.Call> reviews = HostCalls.all().stream()
                .filter(c -> c.method().equals("showReview")).toList();
        check(reviews.size() == 1 && reviews.get(0).cls().equals("FrostlarkActivity")
                        && reviews.get(0).signature().equals("()V")
                        && reviews.get(0).args().equals("()"),
                "the rate button called FrostlarkActivity.showReview ()V once");
        check(state().contains("\"ISRATEACTIVE\":true"), "and the choice is stored");
    }

    /** Background and foreground from Java; the back key's reminder. */
    static void lifecycle() {
        check(reach("MainScreen"), "the main menu runs");
        check(field("animating").equals("true") && field("music").equals("true"),
                "the loop runs and the music plays");
        FrostlarkNative.background();
        int[] before = queryCounts();
        int framesBefore = intField("frames");
        seconds(1);
        int[] after = queryCounts();
        check(java.util.Arrays.equals(before, after), "in the background no frame asks Java");
        check(field("animating").equals("false"), "in the background the loop is stopped");
        check(field("music").equals("false"), "in the background the music is stopped");
        check(intField("frames") == framesBefore, "and the game's frames stand still");
        FrostlarkNative.foreground();
        check(field("animating").equals("true"), "back in the foreground the loop runs");
        check(field("music").equals("true"), "and the music plays again");
        queriesEveryFrame("after the foreground");

        FrostlarkNative.back();
        boolean ended = false;
        for (int i = 0; i < FPS && !ended; ++i) ended = !FrostlarkNative.frame(DT);
        check(ended, "the back key on the main menu ended the game");
        List<HostCalls.Call> reminders = HostCalls.all().stream()
                .filter(c -> c.method().equals("showLocalNotification")).toList();
        check(reminders.size() == 1, "one reminder request");
        check(reminders.size() == 1 && reminders.get(0).args().equals("(\"\", 1, 1)")
                        && reminders.get(0).signature().equals("(Ljava/lang/String;II)V"),
                "with (\"\", 1, 1)");
    }

    /** ADActivity is not on the classpath: its calls are skipped, logged once each. */
    static void missingClass() {
        check(reach("MainScreen"), "the main menu runs without ADActivity");
        queriesEveryFrame("main menu", "isConnectedToInternet");
        for (String m : new String[] {"AdsInitialize", "IsRewardedLoaded", "ISREWARDGRANT"})
            check(logLines("ADActivity." + m + " host class not found") == 1,
                    "ADActivity." + m + ": logged once");
        check(field("ISREWARDLOADED").equals("false"), "no video counts as ready");
        tap(PLAY);
        check(reach("LevelScreen"), "the game goes on to the level select");
        tap(TILE);
        check(reach("PlayArea"), "and to the play screen");
        queriesEveryFrame("play screen", "isConnectedToInternet");
    }

    /** ShareApp has another signature in Java: not found, skipped, logged once. */
    static void wrongSignature() {
        check(reach("MainScreen"), "the main menu runs");
        tap(SHARE);
        seconds(1);
        tap(SHARE);
        seconds(1);
        check(HostCalls.count("ShareApp") == 0, "ShareApp(String) was not called");
        check(logLines("FrostlarkActivity.ShareApp static method with signature ()V not found")
                        == 1,
                "the missing ()V method was logged once for two taps");
        tap(PLAY);
        check(reach("LevelScreen"), "the game goes on to the level select");
        queriesEveryFrame("level select");
    }

    /** IsRewardedLoaded throws: cleared, logged once, counts as no video. */
    static void throwing() {
        check(reach("MainScreen"), "the main menu runs");
        check(field("ISREWARDLOADED").equals("false"), "a throwing readiness query counts as false");
        queriesEveryFrame("main menu");
        check(logLines("ADActivity.IsRewardedLoaded threw: java.lang.IllegalStateException: "
                        + "IsRewardedLoaded failed on purpose")
                        == 1,
                "the exception was logged once");
        tap(FREE_HINT);
        frames(10);
        check(HostCalls.count("ShowRewardedVideoAd") == 0, "no video was shown");
        synchronized (HostCalls.class) {
            HostCalls.throwing.clear();
        }
        frames(1);
        check(field("ISREWARDLOADED").equals("true"), "once it answers, the video is ready");
    }

    static volatile boolean strayFrame;
    static volatile String strayState;

    /** Entry points called from a thread other than the loop's are refused. */
    static void wrongThread() throws InterruptedException {
        check(reach("MainScreen"), "the main menu runs");
        int framesBefore = intField("frames");
        int[] before = queryCounts();
        Thread stray = new Thread(() -> {
            strayFrame = FrostlarkNative.frame(DT);
            FrostlarkNative.touch(0, 10, 10, FrostlarkNative.DOWN);
            strayState = FrostlarkNative.state();
        }, "stray");
        stray.start();
        stray.join();
        check(!strayFrame, "frame from another thread answers false");
        check(strayState == null, "state from another thread answers null");
        check(intField("frames") == framesBefore, "no frame ran");
        check(java.util.Arrays.equals(before, queryCounts()), "no call reached Java");
        for (String entry : new String[] {"frame", "touch", "state"})
            check(logLines("FrostlarkNative." + entry + " called from thread") == 1,
                    entry + " from another thread: refused with a line");
        check(frames(10), "the loop's thread goes on");
    }

    /** 100,000 frames in native calls of 50,000: no local references or memory left behind. */
    static void longRun() throws IOException {
        HostCalls.keepCalls = false;
        check(reach("MainScreen"), "the main menu runs");
        // Warm-up: the JIT compiles the host's methods and the game's caches fill.
        int warm = FrostlarkNative.run(Integer.getInteger("warm", 50000), DT);
        long rss0 = rssKiB();
        int[] before = queryCounts();
        long t0 = System.nanoTime();
        int half = Integer.getInteger("frames", 100000) / 2;
        int ran = FrostlarkNative.run(half, DT);
        long rss1 = rssKiB();
        ran += FrostlarkNative.run(half, DT);
        double secondsTaken = (System.nanoTime() - t0) / 1e9;
        long rss2 = rssKiB();
        int[] after = queryCounts();
        check(ran == 2 * half, ran + " frames ran after " + warm + " to warm up");
        for (int i = 0; i < QUERIES.length; ++i)
            check(after[i] - before[i] == ran, QUERIES[i] + " reached Java in every frame");
        System.out.printf("long run: %d frames (%d calls into Java) in %.1f s; RSS %d KiB after "
                        + "the warm-up, %d KiB half way, %d KiB at the end (%+d KiB, %+d KiB in "
                        + "the second half)%n",
                ran, 3 * ran, secondsTaken, rss0, rss1, rss2, rss2 - rss0, rss2 - rss1);
        // Three calls a frame: a leaked local reference or string a call would be 300,000 of
        // them (at least 5 MiB), and -Xcheck:jni reports local references past the capacity.
        check(rss2 - rss1 < 1024, "resident memory grew by less than 1 MiB in the second half");
    }

    /** The JVM host's own classes: the video, the share request and the reminder on file. */
    static void realHost(Path work) throws Exception {
        Class.forName("HostRecord").getDeclaredField("folder").set(null, work);
        long start = System.nanoTime();
        // Frames at the host's wall clock, as the host's video keeps its time by it.
        java.util.function.DoubleConsumer run = s -> {
            long end = System.nanoTime() + (long) (s * 1e9);
            long last = System.nanoTime();
            while (System.nanoTime() < end) {
                long now = System.nanoTime();
                FrostlarkNative.frame((now - last) / 1e9);
                last = now;
                try {
                    Thread.sleep(8);
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                }
            }
        };
        run.accept(1.0);
        check(field("ISREWARDLOADED").equals("false"), "no video is ready just after launch");
        run.accept(3.2 - (System.nanoTime() - start) / 1e9);
        check(field("ISREWARDLOADED").equals("true"), "a video is ready 3 s after launch");
        int hints = stored("HINTCOUNT");
        tap(FREE_HINT);
        run.accept(1.0);
        check(field("ISREWARDLOADED").equals("false"), "no video is ready while one plays");
        check(stored("HINTCOUNT") == hints, "no hints while it plays");
        run.accept(4.5);
        check(stored("HINTCOUNT") == hints + 2, "watched to the end: two hints");
        run.accept(1.0);
        check(stored("HINTCOUNT") == hints + 2, "and only once");

        tap(SHARE);
        run.accept(0.3);
        String requests = Files.readString(work.resolve("host-requests.txt"));
        check(requests.contains("share requested"), "the share request is on file");
        FrostlarkNative.back();
        run.accept(0.5);
        String reminders = Files.readString(work.resolve("reminders.txt"));
        check(reminders.contains("text=\"\" first=1 second=1"),
                "the reminder request is on file with (\"\", 1, 1)");
        check(!FrostlarkNative.frame(DT), "the back key ended the game");
    }

    public static void main(String[] args) throws Exception {
        if (args.length != 4) {
            System.err.println("usage: FrostlarkHarness SCENARIO LIBRARY ASSETS WORKDIR");
            System.exit(2);
        }
        String scenario = args[0];
        Path work = Path.of(args[3]);
        // A fresh store and fresh host records each run (the store keeps generations).
        if (Files.exists(work)) {
            try (var old = Files.walk(work)) {
                for (Path p : old.sorted(java.util.Comparator.reverseOrder()).toList())
                    Files.delete(p);
            }
        }
        Files.createDirectories(work);
        if (scenario.equals("long-run")) {
            // A small window: the run is about the calls, not the drawing.
            width = 128;
            height = 96;
        }
        if (scenario.equals("throwing")) {
            HostCalls.videoReady = true;
            HostCalls.throwing.add("IsRewardedLoaded");
        }
        FrostlarkNative.load(Path.of(args[1]).toAbsolutePath().toString());
        boolean started = FrostlarkNative.start(args[2], work.resolve("settings.store").toString(),
                width, height, 1);
        check(started, "the game started");
        if (!started) System.exit(1);
        switch (scenario) {
            case "calls" -> calls();
            case "lifecycle" -> lifecycle();
            case "review" -> review();
            case "missing-class" -> missingClass();
            case "wrong-signature" -> wrongSignature();
            case "throwing" -> throwing();
            case "wrong-thread" -> wrongThread();
            case "long-run" -> longRun();
            case "real-host" -> realHost(work);
            default -> check(false, "known scenario " + scenario);
        }
        if (HostCalls.keepCalls && !HostCalls.all().isEmpty()) printTable();
        FrostlarkNative.quit();
        System.out.println(failures == 0 ? "all checks passed" : failures + " checks failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
