/*
 * Reads the command line, starts a server when a phase needs one, runs the chosen phases and
 * prints what they find. The options are declared, parsed and, for a quick run, shortened before
 * anything reads them. The phases tell what went wrong to one shared Faults, whose count decides
 * the exit status; an exception ends the run at once with a failure and without that count.
 */
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <sstream>

#include "phases.h"
#include "samples.h"

namespace {

constexpr auto kProgram = "verdanquill-load";
constexpr int kUsageStatus = 2;
// Both the names that `--phases` accepts and its default, which is to run them all.
const std::vector<std::string> kPhases{"echo", "idle", "connections", "sign-ins", "battles"};

struct Choices {
    LoadOptions load;
    std::vector<std::string> phases = kPhases;
    std::string database;
    bool quick = false;
};

// Ties each option to a field that the parser writes later, so `choices` must outlive the parse.
// The defaults shown in the help are the values that the fields hold at this moment.
void Declare(CLI::App& app, Choices& choices) {
    LoadOptions& load = choices.load;
    app.add_option("--phases", choices.phases, "Which phases to run, in their order")
        ->delimiter(',')
        ->check(CLI::IsMember(kPhases))
        ->capture_default_str();
    const auto option = [&](const char* name, auto& field, const char* text, const CLI::Validator& check) {
        app.add_option(name, field, text)->check(check)->capture_default_str();
    };
    option("--round-trips", load.roundTrips, "Messages timed by the echo and by the idle relay", CLI::PositiveNumber);
    option("--connections", load.connections, "Signed-in connections held open, at most", CLI::PositiveNumber);
    option("--sign-in-seconds", load.signInSeconds, "How long new accounts sign in", CLI::PositiveNumber);
    option("--battles", load.battles, "Rooms of two players", CLI::PositiveNumber);
    option("--rate", load.eventsPerSecond, "Events a second from each player in a battle", CLI::Range(0.1, 500.0));
    option("--seconds", load.battleSeconds, "How long the battles last", CLI::PositiveNumber);
    option("--threads", load.threads, "This program's threads for the many connections", CLI::Range(1, 64));
    app.add_option("--groups", load.groups, "The key exchanges that the connections offer, instead of the system's")
        ->type_name("LIST");
    app.add_option("--database", choices.database, "Passed on to the server")->type_name("URL");
    app.add_flag("--quick", choices.quick, "A short run of every phase, for a test: dozens of players, a few seconds");
}

// What the options given do not say otherwise.
void Shorten(const CLI::App& app, LoadOptions& load) {
    // Works only after the parse, when the count tells whether an option was given. With `--quick
    // --battles 500` there are 500 battles, but they still last 2 seconds.
    const auto unless = [&](const char* option, auto& field, auto value) {
        if (app.count(option) == 0) field = value;
    };
    unless("--round-trips", load.roundTrips, 100);
    unless("--connections", load.connections, 40);
    unless("--sign-in-seconds", load.signInSeconds, 1.);
    unless("--battles", load.battles, 20);
    unless("--seconds", load.battleSeconds, 2.);
}

// Both this program and the server hold one descriptor for each connection.
void RaiseDescriptorLimit() {
    rlimit limit{};
    // A process may raise its soft limit up to the hard one without privileges. If either call
    // fails, the old limit stays and the run goes on.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

bool Chosen(const Choices& choices, const std::string& phase) {
    return std::ranges::find(choices.phases, phase) != choices.phases.end();
}

// The lines of its output that are neither its fingerprint nor its address.
void HearComplaints(const ServerChild& server, Faults& faults) {
    std::istringstream lines(server.Output());
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("certificate ") && !line.starts_with("listening on ")) faults.Add("the server: " + line);
    }
}

void RunPhases(const Choices& choices, Faults& faults) {
    std::vector<std::string> serverOptions;
    if (!choices.database.empty()) serverOptions = {"--database", choices.database};
    std::optional<ServerChild> server;
    // A list of just `echo` is the one case without a server. The pointer in `run` is then null,
    // and no phase below that would use it is chosen.
    if (choices.phases != std::vector<std::string>{"echo"}) server.emplace(serverOptions);
    const Run run{choices.load, server ? &*server : nullptr, faults};

    std::optional<double> echo, relay;
    if (Chosen(choices, "echo")) echo = RunEcho(run);
    if (Chosen(choices, "idle")) relay = RunIdleRelay(run);
    // Needs both phases. An echo of 100 µs and a relay of 300 µs print 3.0.
    if (echo && relay) Print("idle relay p99 / echo p99", *relay / *echo, "");
    using Phase = std::pair<std::string, void (*)(const Run&)>;
    // The order is fixed here, whatever the order on the command line: `--phases
    // battles,connections` still runs the connections first.
    for (const auto& [phase, go] :
         {Phase{"connections", RunConnections}, {"sign-ins", RunSignIns}, {"battles", RunBattles}}) {
        if (!Chosen(choices, phase)) continue;
        // Lets the server finish with the phase before, so that its leftover work does not weigh
        // on the figures of the next.
        AwaitQuiet(run);
        go(run);
    }
    // Read after the last phase, so that complaints from all of them count.
    if (server) HearComplaints(*server, faults);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app(
        "Puts a verdanquill-server of its own under load on the loopback, and prints one figure a line. "
        "It fails when anything goes wrong, whatever the figures.",
        kProgram);
    Choices choices;
    Declare(app, choices);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here too: `exit` prints the help and gives 0, while a wrong
        // option prints its error and gives another status.
        return app.exit(error);
    }
    if (choices.quick) Shorten(app, choices.load);
    // Comes before the server is started, because a child process inherits the limits of its
    // parent.
    RaiseDescriptorLimit();
    Faults faults;
    try {
        RunPhases(choices, faults);
    } catch (const std::exception& error) {
        std::cerr << kProgram << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    Print("faults", faults.Count());
    for (const std::string& fault : faults.First()) std::cout << "fault: " << fault << '\n';
    return faults.Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
