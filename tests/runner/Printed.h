// What a runner's player printed: a temporary file it writes to, read back.
#pragma once

#include <cstdio>
#include <string>

namespace runnertest {

class Printed {
public:
    Printed() : file_(std::tmpfile()) {}
    ~Printed() { std::fclose(file_); }
    Printed(const Printed&) = delete;
    Printed& operator=(const Printed&) = delete;
    FILE* file() const { return file_; }
    std::string text() const {
        std::fflush(file_);
        std::rewind(file_);
        std::string out;
        char buffer[4096];
        for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) out.append(buffer, got);
        return out;
    }

private:
    FILE* file_;
};

}  // namespace runnertest
