#pragma once

// The address in front of every documentation path: the home page alone,
// the program's own page and every variant's page. The settings file may
// replace it with another http or https address.
inline constexpr const char *kDefaultDocumentationBase = "https://www.hexvarnitor.example";
// The program's own documentation page, after the base address.
inline constexpr const char *kProgramDocumentationPath = "/bau_pic/hexvarni.htm";
