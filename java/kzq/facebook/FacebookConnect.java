package kzq.facebook;

import java.util.Arrays;
import java.util.HashSet;
import java.util.Set;
import kzq.host.Answers;
import kzq.host.Device;
import kzq.host.Natives;
import kzq.host.Recorder;

/**
 * Facebook login, requests and shares as the game reaches them. On this machine a stand-in
 * account answers: every call is recorded, and each request is answered once, in call order, on
 * the account's own Java thread through the natives, as the SDK answers on its threads.
 *
 * <p>Host settings: "facebook.loggedIn" and "facebook.granted" (comma-separated permissions) for
 * the account before its first login; "facebook.login": "grant" (the default: logged in with the
 * asked permissions), "decline" (logged in, the asked permissions refused), "cancel", "failed";
 * "facebook.METHOD" for any other request: "success" (the default), "failed", "cancel",
 * "cancelAll" or "never" (no answer); "facebook.METHOD.json" the success's JSON ("{}" by default);
 * "facebook.answer": "inline" answers on the calling thread, inside the call.
 */
public final class FacebookConnect {
    /** One picture of an image share: a saved file or a link. */
    public static final class ShareImage {
        private String imagePath;
        private String imageUrl;
        private boolean userGenerated;

        public ShareImage() {}

        public void setImagePath(String path) {
            imagePath = path;
        }

        public void setImageUrl(String url) {
            imageUrl = url;
        }

        public void setUserGenerated(boolean generated) {
            userGenerated = generated;
        }

        public String getImagePath() {
            return imagePath;
        }

        public String getImageUrl() {
            return imageUrl;
        }

        public boolean isUserGenerated() {
            return userGenerated;
        }

        @Override
        public String toString() {
            return (imagePath != null ? "path=" + imagePath : "url=" + imageUrl) + " userGenerated=" + userGenerated;
        }
    }

    private static final Answers answers = new Answers("FacebookConnect", "facebook");

    private static Boolean loggedIn;
    private static Set<String> granted;

    static {
        Natives.load();
    }

    private FacebookConnect() {}

    public static void init() {
        Recorder.record("FacebookConnect.init");
    }

    public static synchronized boolean hasLoggedIn() {
        Recorder.record("FacebookConnect.hasLoggedIn");
        account();
        return loggedIn;
    }

    public static synchronized boolean checkPermission(String[] permissions) {
        Recorder.record("FacebookConnect.checkPermission", Arrays.toString(permissions));
        account();
        return permissions != null && granted.containsAll(Arrays.asList(permissions));
    }

    public static void login(String[] permissions, boolean read) {
        Recorder.record("FacebookConnect.login", Arrays.toString(permissions), read);
        String outcome = Device.get("facebook.login", "grant");
        synchronized (FacebookConnect.class) {
            account();
            if (outcome.equals("grant") || outcome.equals("decline")) {
                loggedIn = true;
                if (outcome.equals("grant") && permissions != null) {
                    granted.addAll(Arrays.asList(permissions));
                }
            }
        }
        switch (outcome) {
            case "grant":
            case "decline":
                answers.post(() -> onReqSuccess("{}"));
                break;
            case "cancel":
                answers.post(() -> onReqCancel(false));
                break;
            default:
                answers.post(FacebookConnect::onReqFailed);
                break;
        }
    }

    public static synchronized void logout() {
        Recorder.record("FacebookConnect.logout");
        account();
        loggedIn = false;
        granted.clear();
    }

    public static String getSelfId() {
        Recorder.record("FacebookConnect.getSelfId");
        return Device.get("facebook.selfId", "");
    }

    public static void getSelfInfo() {
        Recorder.record("FacebookConnect.getSelfInfo");
        respond("getSelfInfo");
    }

    public static void getInvitableFriends(String[] excludedIds, int limit) {
        Recorder.record("FacebookConnect.getInvitableFriends", Arrays.toString(excludedIds), limit);
        respond("getInvitableFriends");
    }

    public static void gameRequest(String[] recipients, String title, String message, String data, int actionType) {
        Recorder.record("FacebookConnect.gameRequest", Arrays.toString(recipients), title, message, data, actionType);
        respond("gameRequest");
    }

    public static void shareLinkByDialog(String contentUrl, String contentTitle, String contentDescription,
            String ref) {
        Recorder.record("FacebookConnect.shareLinkByDialog", contentUrl, contentTitle, contentDescription, ref);
        respond("shareLinkByDialog");
    }

    public static void shareImageByDialog(String ref, ShareImage[] images) {
        Recorder.record("FacebookConnect.shareImageByDialog", ref, Arrays.toString(images));
        respond("shareImageByDialog");
    }

    public static void shareContentByGraph(String actionType, String objectType, String objectUrl, String title,
            String description, String imageUrl, String message, String place) {
        Recorder.record("FacebookConnect.shareContentByGraph", actionType, objectType, objectUrl, title,
                description, imageUrl, message, place);
        respond("shareContentByGraph");
    }

    private static void account() {
        if (loggedIn != null) {
            return;
        }
        loggedIn = Device.getBoolean("facebook.loggedIn", false);
        granted = new HashSet<>();
        for (String permission : Device.get("facebook.granted", "").split(",")) {
            if (!permission.isBlank()) {
                granted.add(permission.trim());
            }
        }
    }

    private static void respond(String method) {
        String outcome = Device.get("facebook." + method, "success");
        switch (outcome) {
            case "success":
                String json = Device.get("facebook." + method + ".json", "{}");
                answers.post(() -> onReqSuccess(json));
                break;
            case "cancel":
                answers.post(() -> onReqCancel(false));
                break;
            case "cancelAll":
                answers.post(() -> onReqCancel(true));
                break;
            case "never":
                break;
            default:
                answers.post(FacebookConnect::onReqFailed);
                break;
        }
    }

    private static native void onReqSuccess(String json);

    private static native void onReqCancel(boolean clearAll);

    private static native void onReqFailed();
}
