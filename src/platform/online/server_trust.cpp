/*
 * Compares the one word kept in a file with the certificate just shown, and writes that word at
 * first contact or once an authority vouches for the server.
 */
#include "platform/online/server_trust.h"

#include <fstream>

#include "platform/engine/host/file_descriptor.h"
#include "platform/log.h"

std::optional<wire::Link::Failure> JudgeServer(const std::filesystem::path& file, const wire::Credentials& shown) {
    const auto distrust = [&](const std::string& why) {
        return wire::Link::Failure{Text("the server's certificate ", shown.fingerprint, ' ', why), true};
    };
    const std::string mark = shown.vouchedFor ? "authority" : shown.fingerprint;
    std::string known;
    std::ifstream(file) >> known;
    if (known == mark) return std::nullopt;
    try {
        // An unvouched certificate never overwrites an existing file, whatever it holds, whereas a
        // vouched one skips both refusals and replaces a remembered fingerprint.
        if (!shown.vouchedFor && exists(file)) {
            return distrust("has changed; if its operator confirms that, remove " + file.string());
        }
        if (!shown.vouchedFor && !shown.selfMade) return distrust("is neither self-made nor valid for its name");
        ReplaceFile(file, mark + '\n');
    } catch (const std::system_error& error) {
        return wire::Link::Failure{error.what()};
    }
    Log::Info("Trusting the server's certificate ", shown.fingerprint);
    return std::nullopt;
}
