// standin-backend [--port N] [--country XX] [--receipt-key KEY] [--quiet]
// Serves the newer kit's routes at the root and the older kit's under "/api/v1" on 127.0.0.1;
// --port 0 takes a free port. The first line printed names the address.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "StandinBackend.h"

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    Standin::Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--port" && value(v)) {
            try {
                o.port = std::stoi(v);
            } catch (...) {
                o.port = -1;
            }
            if (o.port < 0 || o.port > 65535) {
                std::cerr << "--port needs a number from 0 to 65535\n";
                return 2;
            }
        } else if (a == "--country" && value(v)) {
            o.country = v;
        } else if (a == "--receipt-key" && value(v)) {
            o.receiptKey = v;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else {
            std::cerr << "usage: standin-backend [--port N] [--country XX] [--receipt-key KEY] [--quiet]\n";
            return 2;
        }
    }
    if (o.receiptKey.empty())
        if (const char* env = std::getenv("STANDIN_RECEIPT_KEY")) o.receiptKey = env;

    httplib::Server server;
    server.set_tcp_nodelay(true);  // replies go out whole at once, not held for an ACK
    Standin::StandinBackend backend(o);
    backend.Install(server);
    int port = o.port;
    if (port == 0) {
        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0) {
            std::cerr << "standin-backend: no free port on 127.0.0.1\n";
            return 1;
        }
    } else if (!server.bind_to_port("127.0.0.1", port)) {
        std::cerr << "standin-backend: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    std::cout << "standin-backend listening on http://127.0.0.1:" << port << std::endl;
    return server.listen_after_bind() ? 0 : 1;
}
