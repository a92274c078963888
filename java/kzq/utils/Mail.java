package kzq.utils;

import kzq.host.Recorder;

/** Hands a mail to the phone's mail app; on this machine the mail is recorded instead. */
public final class Mail {
    private Mail() {}

    public static void send(String to, String subject, String body) {
        Recorder.record("Mail.send", to, subject, body);
    }
}
