#pragma once

#include <jni.h>

#include <string>
#include <vector>

// The one JVM of the test process, started by a global environment over the stand-in host's
// classes, with the module's native entries registered under their JNI names.
namespace hostjvm {

JNIEnv* env();
jclass activityClass();  // com/dravik/card/CardActivity
jclass rendererClass();  // com/dravik/card/CardRenderer
jclass helperClass();    // util/FacebookHelper

// A Java string made from UTF-16 units, independent of the module's conversion.
jstring newString(const std::u16string& units);
std::u16string units(jstring text);

void setStaticString(jclass cls, const char* field, jstring value);
void setStaticBool(jclass cls, const char* field, bool value);
// Calls a static "()[Ljava/lang/String;" method (the stand-ins' records) and returns UTF-16 texts.
std::vector<std::u16string> takeStrings(jclass cls, const char* method);
// A static void method; fails the test if it throws.
void callStatic(jclass cls, const char* method, const char* signature, ...);
// A new activity that has run its onCreate (registered with the module).
jobject createActivity();

// Restores the stand-ins' defaults and clears their records.
void resetHost();

}  // namespace hostjvm
