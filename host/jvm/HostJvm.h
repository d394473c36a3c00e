#pragma once

#include <jni.h>

#include <string>
#include <vector>

// The JVM start-up the desktop host and the JVM tests share: the VM over the stand-in host classes,
// the Java classes whose natives the module exports, and the tables that register those natives
// with the entries this executable exports under their JNI names.
class HostJvm {
public:
    struct NativeDecl {
        const char* name;
        const char* signature;
    };
    struct ClassDecl {
        const char* name;
        std::vector<NativeDecl> natives;
    };

    static const ClassDecl& activity();
    static const ClassDecl& renderer();
    static const ClassDecl& helper();

    // Creates the process's one VM with classPath; false when it does not start.
    static bool start(const std::string& classPath, JavaVM*& vm, JNIEnv*& env);
    // JNI short name of a native method: Java_<class, '/' -> '_'>_<method>, '_' escaped as "_1".
    static std::string jniName(const std::string& cls, const std::string& method);
    // The natives of decl whose entries this executable exports; the JNI names of those it lacks go
    // to missing.
    static std::vector<JNINativeMethod> nativeTable(const ClassDecl& decl, std::vector<std::string>& missing);
};
