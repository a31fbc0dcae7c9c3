// derive: Parser
// env: CARGO_PKG_NAME=demo
struct Nothing;
