package kzq.talkingdata;

import kzq.host.Recorder;

/**
 * TalkingData's Java start as the game reaches it; its reports go through TalkingData's native
 * library. On this machine no service is reached: the call is recorded. TalkingData makes no
 * callbacks.
 */
public final class TalkingData {
    private TalkingData() {}

    public static void startSession(String appId, String channel) {
        Recorder.record("TalkingData.startSession", appId, channel);
    }
}
