package kzq.utils;

/**
 * Where a file of the native side's file packs lies, so that it can be read in place: the
 * native method answers from the packs registered so far.
 */
public final class FilePackHelper {
    /** A packed file's place: the pack, whether it is an entry of the app package, and its byte range. */
    public static final class FilePackRecord {
        private String filePath = "";
        private boolean inBundle;
        private long startOffset;
        private long size;

        public FilePackRecord() {}

        public String getFilePath() {
            return filePath;
        }

        public void setFilePath(String filePath) {
            this.filePath = filePath;
        }

        public boolean isInBundle() {
            return inBundle;
        }

        public void setInBundle(boolean inBundle) {
            this.inBundle = inBundle;
        }

        public long getStartOffset() {
            return startOffset;
        }

        public void setStartOffset(long startOffset) {
            this.startOffset = startOffset;
        }

        public long getSize() {
            return size;
        }

        public void setSize(long size) {
            this.size = size;
        }
    }

    private FilePackHelper() {}

    /** The place of the packed file name, or null when no registered pack holds it. */
    public static native FilePackRecord nativeGetFilePackRecord(String name);
}
