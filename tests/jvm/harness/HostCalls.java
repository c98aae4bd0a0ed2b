// HostCalls.java: what the test host classes saw, and what they answer. Every call of a
// test host method is recorded (class, method, signature, arguments, answer) in order; the
// answers are set by the scenarios. Only the loop's thread calls in, but the lists are
// guarded so that a stray thread would not corrupt them.
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

public final class HostCalls {
    /** One call as the Java side saw it. */
    public record Call(String cls, String method, String signature, String args, String answer) {
        public String row() {
            return cls + " | " + method + " | " + signature + " | " + args + " | " + answer;
        }
    }

    private static final List<Call> calls = new ArrayList<>();
    private static final java.util.Map<String, Integer> counts = new java.util.HashMap<>();
    /** Keep every call (false: only count them, for long runs). */
    public static volatile boolean keepCalls = true;

    /** ADActivity: a rewarded video is ready. */
    public static volatile boolean videoReady;
    /** ADActivity: rewards earned and not yet reported (each ISREWARDGRANT true takes one). */
    public static volatile int rewardsToReport;
    /** Connectivity: the device is online. */
    public static volatile boolean online = true;
    /** Methods (by name) that throw an IllegalStateException instead of answering. */
    public static final Set<String> throwing = new HashSet<>();

    private HostCalls() {}

    public static synchronized void record(String cls, String method, String signature,
            String args, String answer) {
        counts.merge(method, 1, Integer::sum);
        if (keepCalls) calls.add(new Call(cls, method, signature, args, answer));
    }

    public static synchronized List<Call> all() {
        return new ArrayList<>(calls);
    }

    public static synchronized int count(String method) {
        return counts.getOrDefault(method, 0);
    }

    /** The last call as one row in UTF-8 (empty before any), for callers outside Java. */
    public static synchronized byte[] lastRowUtf8() {
        String row = calls.isEmpty() ? "" : calls.get(calls.size() - 1).row();
        return row.getBytes(java.nio.charset.StandardCharsets.UTF_8);
    }

    /** Makes method throw (or answer again). */
    public static synchronized void setThrowing(String method, boolean on) {
        if (on) {
            throwing.add(method);
        } else {
            throwing.remove(method);
        }
    }

    /** Throws when method is set to throw (after recording the call). */
    public static synchronized void maybeThrow(String method) {
        if (throwing.contains(method))
            throw new IllegalStateException(method + " failed on purpose");
    }
}
