package util;

import java.util.ArrayList;
import java.util.List;

/**
 * Stand-in for the host's social-login helper. It records every call; login answers at once
 * through nativeCallback with a configurable text (system property "card.fbLoginAnswer").
 */
public class FacebookHelper {
    public static String loginAnswer = System.getProperty("card.fbLoginAnswer",
            "{\"status\":\"OPENED\",\"token\":\"standin-social-token\"}");
    /** False: login records the call only. */
    public static boolean answerLogin = Boolean.parseBoolean(System.getProperty("card.fbAnswerLogin", "true"));
    public static String status = System.getProperty("card.fbStatus", "CLOSED");

    private static final List<String> calls = new ArrayList<>();

    private static synchronized void record(String call) {
        calls.add(call);
    }

    /** The calls recorded so far ("login:2", "onRegister", ...), oldest first; clears the record. */
    public static synchronized String[] takeCalls() {
        String[] out = calls.toArray(new String[0]);
        calls.clear();
        return out;
    }

    public static void login(int id) {
        record("login:" + id);
        if (answerLogin) {
            nativeCallback(id, loginAnswer);
        }
    }

    public static void logout(int id) {
        record("logout:" + id);
    }

    public static void onRegister() {
        record("onRegister");
    }

    public static void publish_photo(int id, String text) {
        record("publish_photo:" + id);
    }

    public static String getStatus() {
        record("getStatus");
        return status;
    }

    public static void getFriendList(int id) {
        record("getFriendList:" + id);
    }

    public static void getMyProfile(int id) {
        record("getMyProfile:" + id);
    }

    public static native void nativeCallback(int id, String text);
}
