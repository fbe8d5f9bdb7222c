/*
 * Feeds one input, as text, to four request types in turn, then to the secret mask and the
 * referrer parser. The results are thrown away, since the point is to run the parsing code on
 * arbitrary bytes.
 */
#include "FuzzReplyReaders.h"

#include <string>

#include "MorvekKit/AppsFlyer/AppsFlyerController.h"
#include "MorvekKit/RestAPI/Data/BaseUserResponse.h"
#include "MorvekKit/RestAPI/Data/StatsInstallResponse.h"
#include "MorvekKit/RestAPI/Requests/AuthLaunchRequest.h"
#include "MorvekKit/RestAPI/Requests/AuthLiveRequest.h"
#include "MorvekKit/RestAPI/Requests/AuthLoginRequest.h"
#include "MorvekKit/RestAPI/Requests/StatsInstallRequest.h"
#include "MorvekKit/Tools/SecretMask.h"

namespace {
// Works for a type with SetResponse, GetResponse and GetResponseObject, so covering another
// request takes one more call below.
template <class Request>
void Read(Request& request, const std::string& text) {
    request.SetResponse(text);
    (void)request.GetResponse();
    (void)request.GetResponseObject({"user"});
    (void)request.GetResponseObject({"code"});
}
}  // namespace

int FuzzReplyReaders(const uint8_t* data, size_t size) {
    using namespace MorvekKit::RestAPI;
    // Built with an explicit size, so zero bytes inside the input are kept.
    const std::string text(reinterpret_cast<const char*>(data), size);
    AuthLaunchRequest launch(AuthLaunchData{});
    Read(launch, text);
    AuthLoginRequest login(LoginData{});
    Read(login, text);
    StatsInstallRequest install(StatsInstallData{});
    Read(install, text);
    AuthLiveRequest live;
    Read(live, text);
    (void)MorvekKit::SecretMask::Mask(text);
    (void)MorvekKit::AppsFlyerController::GetInstalledFrom(text);
    return 0;
}
