// derive: Args
#[command(bogus = )]
struct Tuple(u8);
