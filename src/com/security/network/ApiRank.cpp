/*
 * Parses an answer into a local that is dropped; failures are logged.
 */
#include "com/security/network/ApiRank.h"

#include "com/security/network/ApiPortalAnswer.h"

void ApiRank::onTopUserResponse(eng::HttpClient*, eng::HttpResponse* response) {
    ApiPortalAnswer answer;
    answer.read(response, "ApiRank: top user");
}
