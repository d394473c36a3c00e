package com.dravik.card;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * Stand-in for the host activity on Linux. It records every request the module sends through
 * callOut and answers the ones a device answers, synchronously through nativeCallIn. The texts it
 * returns start from system properties ("card.*") and can be changed through the static fields.
 */
public class CardActivity {
    public static String versionCode = System.getProperty("card.versionCode", "100");
    public static String versionOS = System.getProperty("card.versionOS", "Linux");
    public static String deviceName = System.getProperty("card.deviceName", "Stand-in host");
    public static String deviceId = System.getProperty("card.deviceId", "standin-0001");
    public static String sdcardPath = System.getProperty("card.sdcardPath", "/tmp");

    /** False: record requests only, answer none. */
    public static boolean answerRequests = Boolean.parseBoolean(System.getProperty("card.answerRequests", "true"));

    private static final Pattern FUNCTION_NAME = Pattern.compile("\"functionName\"\\s*:\\s*(-?\\d+)");
    private static final List<String> requests = new ArrayList<>();
    private static final Map<Integer, Answer> answers = new HashMap<>();

    private static final class Answer {
        final int type;
        final String text;

        Answer(int type, String text) {
            this.type = type;
            this.text = text;
        }
    }

    static {
        resetAnswers();
    }

    /** The answers a device gives: login data for 1, a purchase for 2, the credit for 100. */
    public static synchronized void resetAnswers() {
        answers.clear();
        answers.put(1, new Answer(1, System.getProperty("card.loginAnswer",
                "{\"deviceId\":\"" + deviceId + "\",\"userName\":\"standin\",\"avatarId\":3,\"gcmToken\":\"standin-push\"}")));
        answers.put(2, new Answer(2, System.getProperty("card.purchaseAnswer",
                "{\"result\":0,\"sign\":\"standin-sign\",\"iaptoken\":\"standin-iap\",\"sku\":\"standin.sku\","
                + "\"token\":\"standin-purchase\"}")));
        answers.put(100, new Answer(100, System.getProperty("card.creditAnswer", "{\"s\":\"standin-credit\"}")));
    }

    /** Request functionName is answered with (type, text); a null text: no answer. */
    public static synchronized void setAnswer(int functionName, int type, String text) {
        if (text == null) {
            answers.remove(functionName);
        } else {
            answers.put(functionName, new Answer(type, text));
        }
    }

    /** What the activity does on creation: registers itself with the module. */
    public void onCreate() {
        nativeInitEnv(this);
    }

    public String callOut(String json) {
        Answer answer;
        synchronized (CardActivity.class) {
            requests.add(json);
            answer = answerRequests ? answers.get(functionName(json)) : null;
        }
        if (answer != null) {
            nativeCallIn(answer.type, answer.text);
        }
        return "";
    }

    /** The requests recorded so far, oldest first; clears the record. */
    public static synchronized String[] takeRequests() {
        String[] out = requests.toArray(new String[0]);
        requests.clear();
        return out;
    }

    private static int functionName(String json) {
        if (json == null) {
            return -1;
        }
        Matcher m = FUNCTION_NAME.matcher(json);
        return m.find() ? Integer.parseInt(m.group(1)) : -1;
    }

    public static String getVersionCode() {
        return versionCode;
    }

    public static String getVersionOS() {
        return versionOS;
    }

    public static String getDeviceName() {
        return deviceName;
    }

    public static String getDeviceId() {
        return deviceId;
    }

    public static String getSdcardPath() {
        return sdcardPath;
    }

    public static native void nativeInitEnv(CardActivity activity);

    public static native void nativeCallIn(int type, String text);
}
