# The module's built-in hosts, keys and passwords: the one place they are set. The values below
# are the development build's; a release build overrides them on the command line
# (-DMODULE_CONFIG_KEY=...). They are compiled into com/security/model/ModuleSettings.h and the
# dev resource set is prepared with the same resource password and texture key.
# None of them is ever printed: the checks below name a setting, never its value.

set(MODULE_RESOURCE_PASSWORD "12345678" CACHE STRING
    "Resource password: 8 decimal digits the scrambled resources are prepared with")
set(MODULE_TEXTURE_KEY "0x5a17e3c1,0x9b24d806,0x3fe0c75a,0xd26b914e" CACHE STRING
    "Protected-texture key: four 32-bit words, comma-separated")
set(MODULE_CONFIG_KEY "Qv7Lm2Xc9Rt4Wp8K" CACHE STRING
    "Key of the remote configuration: 16 letters and digits, shared with the configuration server")
set(MODULE_PORTAL_WEB_HOST "127.0.0.1:18080" CACHE STRING
    "Portal web host (host[:port]) of the remote configuration and the plain portal pages")
set(MODULE_BACKUP_CONFIG_HOST "127.0.0.1:18081" CACHE STRING
    "Built-in backup host of the remote configuration, used while none is stored")
set(MODULE_PORTAL_ACCOUNT_HOST "127.0.0.1:18080" CACHE STRING
    "Built-in host[:port] of the portal's account service, until the remote configuration names one (\"ad\")")
set(MODULE_PORTAL_PAYMENT_HOST "127.0.0.1:18080" CACHE STRING
    "Built-in host[:port] of the portal's payment service, until the remote configuration names one (\"pd\")")
set(MODULE_PORTAL_SERVICES_HOST "127.0.0.1:18080" CACHE STRING
    "Built-in host[:port] of the portal's other services, until the remote configuration names one (\"md\")")
set(MODULE_JACKPOT_HISTORY_HOST "127.0.0.1:18080" CACHE STRING
    "host[:port] of the portal page that lists the jackpot wins (\"/api/top_hu_bai.php\")")
set(MODULE_MOBILE_LANDING_HOST "127.0.0.1:18080" CACHE STRING
    "host[:port] of the portal's mobile landing endpoint that takes the batched host calls")
set(MODULE_APPLICATION_KEY "dEvApPkEy2024x16" CACHE STRING
    "Application key of the signed portal requests: 16 letters and digits, shared with the portal")
set(MODULE_HOST_KEY "4eec37f0631106c2cd1c5bfef837b578" CACHE STRING
    "Key shared with the host activity (host call 100): 32 lower-case hexadecimal digits")
set(MODULE_PURCHASE_KEY "3ca0f9b5f0e9b832dfd432c9b95bfea6" CACHE STRING
    "Key of the purchase confirmation: 32 hexadecimal digits")
set(MODULE_PUBLIC_KEY
    "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAqoayfqUbMywXI+I8INjVEKxhyokr8PBzk8IF05tKSTXH5DZSm9cpsghGlA2kCXMxoC0prYY+o0mu5ybhiNXM5LSrKAA26nlCvKSJLZ03bTCz2MspKMdJtJwilB3T3sK63Qi/HUQ3lhR3FlPRM62qb0Y2xBI0OFOR14DncChv+Qx30PJvekcJUsNaTuNy+G91Yd+FZh2DwzApbvMBOn6QHY1XoO4gLD/SSvp6ZHKzayYxcKTjRHVEH2WQWfzFWM0EFRUSMvzN6/W9xCXTRixeSwC84ZcMm4rPzuAobbGeirGS3FSJhQD/3+wwHcMYJ9TzQLLAfEczgIvIZBGBsAJHzQIDAQAB"
    CACHE STRING "Public key handed to the host with host call 1: Base64 of an RSA-2048 SubjectPublicKeyInfo")
set(MODULE_AVATAR_URL_TEMPLATE "http://127.0.0.1:18080/avatar/%s.png" CACHE STRING
    "Avatar-service link of a user: one %s for the user name")

function(_module_setting_check name regex what)
  if(NOT "${${name}}" MATCHES "${regex}")
    message(FATAL_ERROR "${name} must be ${what}")
  endif()
endfunction()
_module_setting_check(MODULE_RESOURCE_PASSWORD "^[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]$" "8 decimal digits")
_module_setting_check(MODULE_TEXTURE_KEY
  "^0x[0-9a-fA-F]+,0x[0-9a-fA-F]+,0x[0-9a-fA-F]+,0x[0-9a-fA-F]+$" "four hexadecimal words")
_module_setting_check(MODULE_CONFIG_KEY "^[A-Za-z0-9]+$" "16 letters and digits")
_module_setting_check(MODULE_APPLICATION_KEY "^[A-Za-z0-9]+$" "16 letters and digits")
_module_setting_check(MODULE_HOST_KEY "^[0-9a-f]+$" "32 lower-case hexadecimal digits")
_module_setting_check(MODULE_PURCHASE_KEY "^[0-9a-fA-F]+$" "32 hexadecimal digits")
_module_setting_check(MODULE_PUBLIC_KEY "^[A-Za-z0-9+/]+=*$" "one line of Base64")
_module_setting_check(MODULE_PORTAL_WEB_HOST "^[A-Za-z0-9.:-]+$" "a host with an optional port")
_module_setting_check(MODULE_BACKUP_CONFIG_HOST "^[A-Za-z0-9.:-]+$" "a host with an optional port")
_module_setting_check(MODULE_PORTAL_ACCOUNT_HOST "^[A-Za-z0-9.:-]+$" "a host with an optional port")
_module_setting_check(MODULE_PORTAL_PAYMENT_HOST "^[A-Za-z0-9.:-]+$" "a host with an optional port")
_module_setting_check(MODULE_PORTAL_SERVICES_HOST "^[A-Za-z0-9.:-]+$" "a host with an optional port")
_module_setting_check(MODULE_JACKPOT_HISTORY_HOST "^[A-Za-z0-9.:-]+$" "a host with an optional port")
_module_setting_check(MODULE_MOBILE_LANDING_HOST "^[A-Za-z0-9.:-]+$" "a host with an optional port")
foreach(_pair MODULE_CONFIG_KEY:16 MODULE_APPLICATION_KEY:16 MODULE_HOST_KEY:32 MODULE_PURCHASE_KEY:32
        MODULE_PUBLIC_KEY:392)
  string(REPLACE ":" ";" _pair ${_pair})
  list(GET _pair 0 _name)
  list(GET _pair 1 _len)
  string(LENGTH "${${_name}}" _actual)
  if(NOT _actual EQUAL _len)
    message(FATAL_ERROR "${_name} must be ${_len} characters long")
  endif()
endforeach()
string(REPLACE "," ";" _words "${MODULE_TEXTURE_KEY}")
foreach(_word IN LISTS _words)
  string(LENGTH "${_word}" _actual)
  if(_actual GREATER 10)
    message(FATAL_ERROR "MODULE_TEXTURE_KEY words must fit 32 bits")
  endif()
endforeach()
