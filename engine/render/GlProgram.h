#pragma once
// GlProgram: a linked GLSL ES 3.00 program. Needs a current GL context for its whole life.

#include <string>
#include <string_view>

namespace engine {

class GlProgram {
public:
    // Compiles and links; on failure id() is 0 and error() says why.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    unsigned id() const { return id_; }
    const std::string& error() const { return error_; }
    int Uniform(const char* name) const;  // -1 when the program has no such uniform

private:
    unsigned id_ = 0;
    std::string error_;
};

}  // namespace engine
