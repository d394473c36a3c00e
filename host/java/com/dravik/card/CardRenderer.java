package com.dravik.card;

/**
 * Stand-in for the GL view's renderer: forwards surface, frame, input and lifecycle events to the
 * module on the thread that owns the GL context. Coordinates are frame pixels, y down.
 */
public class CardRenderer {
    public void onSurfaceCreated(int width, int height) {
        nativeInit(width, height);
    }

    public void onDrawFrame() {
        nativeRender();
    }

    public static native void nativeInit(int width, int height);

    public static native void nativeRender();

    public static native void nativeTouchesBegin(int id, float x, float y);

    public static native void nativeTouchesMove(int id, float x, float y);

    public static native void nativeTouchesEnd(int id, float x, float y);

    public static native void nativeTouchesCancel(int id, float x, float y);

    public static native void nativeKeyBack();

    public static native void nativeOnPause();

    public static native void nativeOnResume();

    public static native void nativeEditBoxResult(String text);
}
