#pragma once

#include "platform/auth.h"
#include "platform/scene.h"

// Signs the player in, once a run, and holds who they are.
class Authentificate : public Component {
public:
    static constexpr Singleton<Authentificate> authentificate{};
    static constexpr auto kTag = "Authentificator";

    Ref<GameObject> choosPanelAuth;
    bool testMode = false;  // skips the services
    bool forceID = false;   // in test mode, loads the profile of `forcedUserId`; only the built-in backend allows it
    std::string forcedUserId;

    std::string UserName;
    std::string userUniqueID;
    bool signInSuccess = false;  // the sign-in has been started
    bool gameServicesStatus = false;
    bool cloudStatus = false;
    bool authentificateSucess = false;
    bool versionOK = false;
    std::string Status_FB;

    void SignInToService();
    // Does nothing while a sign-in is under way.
    void AuthenticateUser();
    void SetVersionCode(const std::string& version_i);
    void LoadPlayerParameter();

private:
    void Awake() override;
    void Start() override;
    void CheckMethod();
    void SignInForTest();
    void OnPlatformSignIn(const Task<>& signIn);
    void OnCredentialSignIn(const Task<Auth::User>& signIn);
    void Fail(std::string status);
    Routine RetryAfterPause();

    bool signingIn_ = false;
};
