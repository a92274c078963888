package kzq.host;

import java.io.IOException;
import java.io.RandomAccessFile;
import java.nio.charset.StandardCharsets;

/**
 * Where an entry's bytes lie inside the app package (a zip file), as the phone's asset manager
 * reports it for assets stored without compression.
 */
public final class ApkEntries {
    private static final int END_SIGNATURE = 0x06054b50;
    private static final int CENTRAL_SIGNATURE = 0x02014b50;
    private static final int LOCAL_SIGNATURE = 0x04034b50;
    private static final int END_RECORD_SIZE = 22;
    private static final int MAX_COMMENT_SIZE = 0xffff;
    private static final int CENTRAL_HEADER_SIZE = 46;
    private static final int LOCAL_HEADER_SIZE = 30;
    private static final int METHOD_STORED = 0;

    private ApkEntries() {}

    /**
     * {start, size} of the stored entry entryName in the zip file at path; null when the file
     * cannot be read, lacks the entry, or the entry is compressed.
     */
    public static long[] storedRange(String path, String entryName) {
        try (RandomAccessFile file = new RandomAccessFile(path, "r")) {
            return find(file, entryName.getBytes(StandardCharsets.UTF_8));
        } catch (IOException e) {
            return null;
        }
    }

    private static long[] find(RandomAccessFile file, byte[] wanted) throws IOException {
        long end = findEndRecord(file);
        if (end < 0) {
            return null;
        }
        int count = u16(file, end + 10);
        long central = u32(file, end + 16);
        for (int i = 0; i < count; i++) {
            if (u32(file, central) != CENTRAL_SIGNATURE) {
                return null;
            }
            int method = u16(file, central + 10);
            long compressedSize = u32(file, central + 20);
            int nameLength = u16(file, central + 28);
            int extraLength = u16(file, central + 30);
            int commentLength = u16(file, central + 32);
            long local = u32(file, central + 42);
            byte[] name = new byte[nameLength];
            file.seek(central + CENTRAL_HEADER_SIZE);
            file.readFully(name);
            if (java.util.Arrays.equals(name, wanted)) {
                if (method != METHOD_STORED || u32(file, local) != LOCAL_SIGNATURE) {
                    return null;
                }
                long start = local + LOCAL_HEADER_SIZE + u16(file, local + 26) + u16(file, local + 28);
                return new long[] {start, compressedSize};
            }
            central += CENTRAL_HEADER_SIZE + nameLength + extraLength + commentLength;
        }
        return null;
    }

    private static long findEndRecord(RandomAccessFile file) throws IOException {
        long length = file.length();
        long lowest = Math.max(0, length - END_RECORD_SIZE - MAX_COMMENT_SIZE);
        for (long at = length - END_RECORD_SIZE; at >= lowest; at--) {
            if (u32(file, at) == END_SIGNATURE) {
                return at;
            }
        }
        return -1;
    }

    private static int u16(RandomAccessFile file, long at) throws IOException {
        file.seek(at);
        int lo = file.readUnsignedByte();
        int hi = file.readUnsignedByte();
        return lo | (hi << 8);
    }

    private static long u32(RandomAccessFile file, long at) throws IOException {
        file.seek(at);
        long value = 0;
        for (int i = 0; i < 4; i++) {
            value |= (long) file.readUnsignedByte() << (8 * i);
        }
        return value;
    }
}
