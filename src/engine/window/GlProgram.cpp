/*
 * Builds a GL program from two shader sources and owns its id until destruction. Each stage is
 * compiled by itself, then both are linked; a failure at either step throws with the driver's log.
 */
#include "engine/window/GlProgram.h"

#include <string>

#include "engine/window/WindowError.h"

namespace engine {

namespace {

GLuint Compile(GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char log[1024] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glDeleteShader(shader);
  throw WindowError(std::string("shader does not compile: ") + log);
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  id_ = glCreateProgram();
  glAttachShader(id_, vertex);
  glAttachShader(id_, fragment);
  glLinkProgram(id_);
  // GL only marks an attached shader for deletion, so both stay until the program itself is
  // deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok) return;
  char log[1024] = {};
  glGetProgramInfoLog(id_, sizeof log, nullptr, log);
  // A constructor that throws never reaches the destructor, so the program is deleted here, after
  // its log is read.
  glDeleteProgram(id_);
  throw WindowError(std::string("shaders do not link: ") + log);
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

}  // namespace engine
