/*
 * Turns the command line into a running TLS server. RunServer declares and parses the options,
 * then moves them into Serve, which blocks until the server is told to stop. Serve readies the
 * process first (file mask, signals, descriptor limit), since the store, the certificate and the
 * sockets opened after it depend on that. Failures travel as exceptions up to RunServer, which
 * alone turns them into an exit status.
 */
#include "backend/server/server_program.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "backend/server/tls_server.h"
#include "backend/store/open_store.h"
#include "wire/bounds.h"
#include "wire/tls/certificate.h"

namespace backend {

namespace {

namespace fs = std::filesystem;

constexpr auto kProgram = "verdanquill-server";
constexpr int kUsageStatus = 2;

struct Options {
    fs::path dataDir;
    std::string database;
    // The path starts from the running executable, so the shipped configuration is found whatever
    // the working directory is.
    fs::path config = fs::read_symlink("/proc/self/exe").parent_path() / "assets" / BackendConfig::kShippedAsset;
    TlsServerOptions tls;
};

// The app keeps references into `options`, so these must stay in place until parsing is over; only
// then may they be moved.
void Declare(CLI::App& app, Options& options) {
    const auto takeAddress = [&](const std::string& text) {
        try {
            options.tls.address = wire::Address::Parse(text);
        } catch (const std::invalid_argument& error) {
            // Rethrown as one of the parser's own errors, so that a bad address ends with the
            // usage status 2 and not with a general failure.
            throw CLI::ValidationError("--listen", error.what());
        }
    };
    app.add_option_function<std::string>("--listen", takeAddress, "Where to listen; port 0 takes a free one")
        ->type_name("HOST:PORT")
        ->required();
    app.add_option("--data-dir", options.dataDir, "Where the certificate is kept, and the database unless --database")
        ->type_name("DIR")
        ->required();
    app.add_option("--database", options.database, "A PostgreSQL database, which several servers can share")
        ->type_name("URL")
        ->envname("VERDANQUILL_DATABASE");
    app.add_option("--config", options.config, "The configuration, instead of the shipped one")->type_name("FILE");
    auto* certificate =
        app.add_option("--certificate", options.tls.certificate, "A PEM chain, instead of a self-made one");
    app.add_option("--key", options.tls.key, "Its private key, when that is in another file")
        ->type_name("FILE")
        ->needs(certificate->type_name("FILE"));
}

// Games pin it, so it is on disk before any of them sees it.
fs::path OwnCertificate(const fs::path& folder) {
    // The text goes to a draft in the same folder and is renamed when it is complete. A crash
    // halfway leaves just the draft, which the next start overwrites, so `exists` never finds half
    // a certificate.
    const fs::path file = folder / "certificate.pem", draft = folder / "certificate.pem.new";
    if (exists(file)) return file;
    create_directories(folder);
    const std::string pem = wire::MakeCertificate(kProgram);
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(draft.c_str(), "w"), std::fclose);
    // The checks stop at the first failure, so a stream that did not open is not used and `errno`
    // still belongs to the step that failed.
    if (!stream || std::fputs(pem.c_str(), stream.get()) < 0 || std::fflush(stream.get()) != 0 ||
        fsync(fileno(stream.get())) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot write " + draft.string());
    }
    rename(draft, file);
    return file;
}

// Its rooms live in this process alone, so each server is a region of its own.
std::string HostName() {
    std::array<char, 256> name{};
    // One byte is held back because a name that is cut short may come without its terminating
    // zero.
    gethostname(name.data(), name.size() - 1);
    return name.data();
}

void Complain(const std::string& problem) {
    // A write that failed earlier leaves the stream in an error state, in which it would drop this
    // line too.
    std::cerr.clear();
    std::cerr << kProgram << ": " << problem << '\n';
}

// Each connection takes a descriptor, and the usual allowance of 1024 would not seat 2,000 battles.
void AllowEveryDescriptor() {
    constexpr rlim_t kBattles = 2000, kFiles = 100;
    // Two connections a battle make 4,000, to which come those still signing in and 100 for other
    // files.
    constexpr rlim_t kWanted = 2 * kBattles + wire::kMostWaitingConnections + kFiles;
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // A process may raise its soft limit up to the hard one without privileges. Falling short is
    // only reported, and the server starts all the same.
    limit.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur < kWanted) {
        Complain("only " + std::to_string(limit.rlim_cur) + " descriptors are allowed: fewer connections fit");
    }
}

void Serve(Options options) {
    // This must come before any file is made: the self-made certificate's file also holds its
    // private key.
    umask(S_IRWXG | S_IRWXO);
    // A closed log or a file at its size limit is an error of that write, not the server's end.
    for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
    AllowEveryDescriptor();

    Backend backend{.config = BackendConfig::Load(options.config),
                    .store = OpenStore(options.database, options.dataDir),
                    .region = HostName(),
                    .report = Complain};
    if (options.tls.certificate.empty()) options.tls.certificate = OwnCertificate(options.dataDir);
    // A PEM file may hold both chain and key, so the key is sought there unless it is named.
    if (options.tls.key.empty()) options.tls.key = options.tls.certificate;
    ServeOverTls(backend, options.tls, [](const wire::Address& address, const std::string& fingerprint) {
        std::cout << "certificate " << fingerprint << "\nlistening on " << address.ToText() << std::endl;
    });
    std::cout << "stopped" << std::endl;
}

}  // namespace

int RunServer(int argc, char** argv) {
    CLI::App app("Verdanquill's backend, for games that pass --server", kProgram);
    try {
        Options options;
        Declare(app, options);
        app.parse(argc, argv);
        Serve(std::move(options));
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // This handler must stand first: a request for help is also a std::exception, and would
        // otherwise be reported as a failure.
        return app.exit(help);
    } catch (const std::exception& error) {
        Complain(error.what());
        return dynamic_cast<const CLI::Error*>(&error) ? kUsageStatus : EXIT_FAILURE;
    }
}

}  // namespace backend
