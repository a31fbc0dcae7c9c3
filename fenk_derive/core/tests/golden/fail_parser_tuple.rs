// derive: Parser
#[command(rename_all = "nope")]
struct Tuple(u8);
