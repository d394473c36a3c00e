#pragma once

#include <jni.h>

#include <string>

// The stand-in host's Java side in a JVM of this process: the activity (which answers the
// module's host requests as the stand-in does), the GL view's renderer and the social-login
// helper, with the module's native entries registered under their JNI names. Every entry is
// called through Java, as the Android host calls it. GL thread only.
class JavaHost {
public:
    JavaHost() = default;
    JavaHost(const JavaHost&) = delete;
    JavaHost& operator=(const JavaHost&) = delete;

    // Starts the VM over the stand-in classes and creates the activity (its onCreate registers it
    // with the module). False with the reason in error(). The VM lives until the process ends.
    bool start(const std::string& classPath);

    // Renderer: surface created (first time: the application runs) and one frame.
    void surfaceCreated(int width, int height);
    void drawFrame();
    // Frame pixels, y down.
    void touchBegin(int id, float x, float y);
    void touchMove(int id, float x, float y);
    void touchEnd(int id, float x, float y);
    void touchCancel(int id, float x, float y);
    void keyBack();
    void pause();
    void resume();

    const std::string& error() const { return m_error; }

private:
    bool registerClass(const char* name, jclass& out);
    void callTouch(jmethodID method, int id, float x, float y);
    void check(const char* where);

    JavaVM* m_vm = nullptr;
    JNIEnv* m_env = nullptr;
    jclass m_activityClass = nullptr;
    jclass m_rendererClass = nullptr;
    jclass m_helperClass = nullptr;
    jobject m_activity = nullptr;
    jobject m_renderer = nullptr;
    jmethodID m_onSurfaceCreated = nullptr;
    jmethodID m_onDrawFrame = nullptr;
    jmethodID m_touchesBegin = nullptr;
    jmethodID m_touchesMove = nullptr;
    jmethodID m_touchesEnd = nullptr;
    jmethodID m_touchesCancel = nullptr;
    jmethodID m_keyBack = nullptr;
    jmethodID m_onPause = nullptr;
    jmethodID m_onResume = nullptr;
    std::string m_error;
};
