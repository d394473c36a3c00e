/*
 * Creates the VM and pairs declared native methods with the functions that implement them. A
 * ClassDecl lists a class's natives; nativeTable() turns each into a symbol name with jniName(),
 * looks it up in the running process and returns entries ready for RegisterNatives. Names and
 * signatures in these lists have to agree with both the Java classes and the exported functions.
 */
#include "HostJvm.h"

#include <dlfcn.h>

const HostJvm::ClassDecl& HostJvm::activity() {
    static const ClassDecl decl{
        "com/dravik/card/CardActivity",
        {{"nativeInitEnv", "(Lcom/dravik/card/CardActivity;)V"}, {"nativeCallIn", "(ILjava/lang/String;)V"}}};
    return decl;
}

const HostJvm::ClassDecl& HostJvm::renderer() {
    static const ClassDecl decl{"com/dravik/card/CardRenderer",
                                {{"nativeInit", "(II)V"},
                                 {"nativeRender", "()V"},
                                 {"nativeTouchesBegin", "(IFF)V"},
                                 {"nativeTouchesMove", "(IFF)V"},
                                 {"nativeTouchesEnd", "(IFF)V"},
                                 {"nativeTouchesCancel", "(IFF)V"},
                                 {"nativeKeyBack", "()V"},
                                 {"nativeOnPause", "()V"},
                                 {"nativeOnResume", "()V"},
                                 {"nativeEditBoxResult", "(Ljava/lang/String;)V"}}};
    return decl;
}

const HostJvm::ClassDecl& HostJvm::helper() {
    static const ClassDecl decl{"util/FacebookHelper", {{"nativeCallback", "(ILjava/lang/String;)V"}}};
    return decl;
}

bool HostJvm::start(const std::string& classPath, JavaVM*& vm, JNIEnv*& env) {
    // Kept in a named variable because the options array stores only a pointer to its text, which
    // must last until JNI_CreateJavaVM returns.
    std::string classPathOption = "-Djava.class.path=" + classPath;
    JavaVMOption options[] = {
        {const_cast<char*>(classPathOption.c_str()), nullptr},
        // The caller's loop owns the signals (closing on SIGINT/SIGTERM).
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof(options) / sizeof(options[0]);
    args.options = options;
    // An option this VM does not know makes the start fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;
    return JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) == JNI_OK;
}

std::string HostJvm::jniName(const std::string& cls, const std::string& method) {
    auto mangle = [](const std::string& s) {
        std::string out;
        // Each source character is handled once, so an underscore made from a slash is not escaped
        // again: "a/b_c" becomes "a_b_1c". No signature suffix is added, so overloaded natives
        // would share one name.
        for (char c : s) {
            if (c == '/')
                out += '_';
            else if (c == '_')
                out += "_1";
            else
                out += c;
        }
        return out;
    };
    return "Java_" + mangle(cls) + "_" + mangle(method);
}

std::vector<JNINativeMethod> HostJvm::nativeTable(const ClassDecl& decl, std::vector<std::string>& missing) {
    std::vector<JNINativeMethod> table;
    for (const NativeDecl& n : decl.natives) {
        const std::string symbol = jniName(decl.name, n.name);
        // The lookup sees only dynamic symbols, so an entry linked into the executable but not
        // exported counts as missing.
        void* fn = dlsym(RTLD_DEFAULT, symbol.c_str());
        if (fn)
            table.push_back({const_cast<char*>(n.name), const_cast<char*>(n.signature), fn});
        else
            missing.push_back(symbol);
    }
    return table;
}
