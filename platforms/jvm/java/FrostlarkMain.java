// FrostlarkMain.java: the JVM host's main class: loads the game's library and runs the game
// in its SDL window with the desktop game's options. The library and the asset folder come
// from the system properties frostlark.library and frostlark.assets (scripts/jvm sets them),
// or --library and --assets.
import java.nio.file.Path;

public final class FrostlarkMain {
    private FrostlarkMain() {}

    static final String USAGE =
            "usage: frostlark-jvm [--frame WxH] [--offline] [--seed N] [--store FILE]"
            + " [--assets DIR] [--library FILE]\n"
            + "  --frame WxH     window size in pixels (default 1024x768)\n"
            + "  --offline       the game sees no network connection\n"
            + "  --seed N        fixed seed of the random generator\n"
            + "  --store FILE    the settings store file\n"
            + "  --assets DIR    the game's asset folder\n"
            + "  --library FILE  the game's library (libfrostlark.so)\n";

    static final class Options {
        int width = 1024;
        int height = 768;
        boolean offline;
        long seed = -1;
        String store = "";
        String assets = System.getProperty("frostlark.assets", "");
        String library = System.getProperty("frostlark.library", "");
        boolean help;
    }

    static long count(String option, String value, long lo, long hi) {
        try {
            long n = Long.parseLong(value);
            if (n >= lo && n <= hi) return n;
        } catch (NumberFormatException e) {
            // reported below
        }
        throw new IllegalArgumentException(
                "option " + option + " needs a whole number from " + lo + " to " + hi
                + ", not \"" + value + "\"");
    }

    static Options parse(String[] args) {
        Options o = new Options();
        for (int i = 0; i < args.length; ++i) {
            String a = args[i];
            switch (a) {
                case "--help", "-h" -> o.help = true;
                case "--offline" -> o.offline = true;
                case "--frame", "--seed", "--store", "--assets", "--library" -> {
                    if (i + 1 >= args.length)
                        throw new IllegalArgumentException("option " + a + " needs a value");
                    String v = args[++i];
                    if (a.equals("--frame")) {
                        int x = v.indexOf('x');
                        if (x < 0)
                            throw new IllegalArgumentException(
                                    "option --frame needs WxH in pixels, not \"" + v + "\"");
                        o.width = (int) count(a, v.substring(0, x), 1, 16384);
                        o.height = (int) count(a, v.substring(x + 1), 1, 16384);
                    } else if (a.equals("--seed")) {
                        o.seed = count(a, v, 0, 4294967295L);
                    } else if (v.isEmpty()) {
                        throw new IllegalArgumentException("option " + a + " needs a value");
                    } else if (a.equals("--store")) {
                        o.store = v;
                    } else if (a.equals("--assets")) {
                        o.assets = v;
                    } else {
                        o.library = v;
                    }
                }
                default -> throw new IllegalArgumentException("unknown argument " + a);
            }
        }
        return o;
    }

    /** The settings store's folder, as the library picks its default store. */
    static Path storeFolder(String store) {
        if (!store.isEmpty()) {
            Path parent = Path.of(store).toAbsolutePath().getParent();
            return parent != null ? parent : Path.of(".");
        }
        String xdg = System.getenv("XDG_DATA_HOME");
        Path base = xdg != null && xdg.startsWith("/")
                ? Path.of(xdg)
                : Path.of(System.getProperty("user.home"), ".local", "share");
        return base.resolve("frostlark");
    }

    public static void main(String[] args) {
        Options o;
        try {
            o = parse(args);
        } catch (IllegalArgumentException e) {
            System.err.print("frostlark-jvm: " + e.getMessage() + "\n" + USAGE);
            System.exit(2);
            return;
        }
        if (o.help) {
            System.out.print(USAGE);
            return;
        }
        if (o.library.isEmpty()) {
            System.err.print("frostlark-jvm: no library (--library or -Dfrostlark.library)\n");
            System.exit(2);
        }
        FrostlarkNative.load(Path.of(o.library).toAbsolutePath().toString());
        Connectivity.simulateOffline = o.offline;
        HostRecord.folder = storeFolder(o.store);
        if (!FrostlarkNative.start(o.assets, o.store, o.width, o.height, o.seed)) System.exit(1);
        FrostlarkNative.run(0, 0);
        FrostlarkNative.quit();
    }
}
