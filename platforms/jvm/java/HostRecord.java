// HostRecord.java: where the JVM host shows the player what it did for the game: one line on
// the console for each request, and the requests kept as lines in files beside the settings
// store (reminders in reminders.txt, as on the desktop; shares and reviews in
// host-requests.txt).
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.time.LocalDateTime;
import java.time.format.DateTimeFormatter;

final class HostRecord {
    /** The folder beside the settings store; set by the main class before the game starts. */
    static Path folder = Path.of(".");

    private HostRecord() {}

    /** One line on the console. */
    static void say(String line) {
        System.out.println("host: " + line);
        System.out.flush();
    }

    /** A request: said on the console and appended as one stamped line to file. */
    static synchronized void request(String file, String line) {
        String stamped =
                LocalDateTime.now().format(DateTimeFormatter.ofPattern("yyyy-MM-dd'T'HH:mm:ss"))
                        + " " + line;
        Path target = folder.resolve(file);
        try {
            Files.createDirectories(folder);
            Files.writeString(target, stamped + "\n", StandardCharsets.UTF_8,
                    StandardOpenOption.CREATE, StandardOpenOption.APPEND);
            say(line + " (recorded in " + target + ")");
        } catch (IOException e) {
            say(line + " (could not write " + target + ": " + e.getMessage() + ")");
        }
    }

    /** text quoted for a one-line record: no line breaks or control characters get through. */
    static String quoted(String text) {
        StringBuilder out = new StringBuilder("\"");
        for (int i = 0; i < text.length(); ++i) {
            char c = text.charAt(i);
            if (c == '"' || c == '\\') {
                out.append('\\').append(c);
            } else if (c < 0x20 || c == 0x7f) {
                out.append('?');
            } else {
                out.append(c);
            }
        }
        return out.append('"').toString();
    }
}
