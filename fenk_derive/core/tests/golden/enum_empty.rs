// derive: Subcommand
enum Nothing {}
