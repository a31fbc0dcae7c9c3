#[derive(Parser)] #[command(=)] union U { #[arg(long(,), short = )] a: u8, b: } struct T(u8); enum { A = }
