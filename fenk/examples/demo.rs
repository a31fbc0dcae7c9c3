//! `demo`, a to-do list kept in a text file: subcommands (unit, named-field and tuple
//! variants), a value enum with documented values, a flattened group of options, a global
//! flag, typed defaults, and doc comments as help.
//!
//! ```text
//! cargo run -p fenk --example demo -- --help
//! cargo run -p fenk --example demo -- add --priority high -t home Water the plants
//! cargo run -p fenk --example demo -- list --all -v
//! cargo run -p fenk --example demo -- help done
//! ```

use std::path::PathBuf;

use fenk::{Args, Parser, Subcommand, ValueEnum};

/// Keeps a to-do list in a plain text file.
///
/// Every command reads the list file, and those that change the list write it back. This
/// demo only prints what it would do.
#[derive(Parser, Debug)]
#[command(name = "demo", version = "1.0")]
struct Cli {
    /// Tell what is being done (repeat for more detail)
    #[arg(short, long, action = fenk::ArgAction::Count, global = true)]
    verbose: u8,

    #[command(flatten)]
    store: Store,

    #[command(subcommand)]
    command: Command,
}

/// Where the list lives.
#[derive(Args, Debug)]
struct Store {
    /// The list file
    #[arg(short, long, env = "DEMO_FILE", default_value = "todo.txt")]
    file: PathBuf,

    /// Read the list, but never write it back
    #[arg(long)]
    dry_run: bool,
}

#[derive(Subcommand, Debug)]
enum Command {
    /// Adds a task.
    Add {
        /// What is to be done
        #[arg(required = true)]
        text: Vec<String>,

        /// How urgent it is
        #[arg(short, long, value_enum, default_value_t = Priority::Normal)]
        priority: Priority,

        /// A tag to file the task under (repeat for several)
        #[arg(short, long = "tag")]
        tags: Vec<String>,
    },
    /// Lists the tasks, most urgent first.
    List(ListArgs),
    /// Marks tasks as done.
    Done {
        /// The numbers of the tasks, as `list` shows them
        #[arg(required = true)]
        ids: Vec<u32>,
    },
    /// Removes every task that is done.
    Clean,
}

#[derive(Args, Debug)]
struct ListArgs {
    /// Show only the tasks of at least this priority
    #[arg(long, value_enum)]
    min_priority: Option<Priority>,

    /// Show only the tasks with this tag
    #[arg(short, long)]
    tag: Option<String>,

    /// Include the tasks that are done
    #[arg(short, long)]
    all: bool,
}

/// How urgent a task is.
#[derive(ValueEnum, Clone, Copy, Debug, PartialEq, PartialOrd)]
enum Priority {
    /// Whenever there is time
    Low,
    /// The usual
    Normal,
    /// Before anything else
    High,
}

fn main() {
    let cli = Cli::parse();
    let file = cli.store.file.display();
    if cli.verbose > 0 {
        println!("list file: {file}");
    }
    let write = if cli.store.dry_run {
        "would write"
    } else {
        "writes"
    };
    match cli.command {
        Command::Add {
            text,
            priority,
            tags,
        } => {
            println!("adds {:?} at priority {priority:?}", text.join(" "));
            if !tags.is_empty() {
                println!("tagged: {}", tags.join(", "));
            }
            println!("{write} {file}");
        }
        Command::List(list) => {
            let from = list.min_priority.unwrap_or(Priority::Low);
            let which = if list.all { "all tasks" } else { "open tasks" };
            print!("lists {which} of priority {from:?} or higher");
            match list.tag {
                Some(tag) => println!(" tagged {tag:?}"),
                None => println!(),
            }
        }
        Command::Done { ids } => {
            let ids: Vec<String> = ids.iter().map(u32::to_string).collect();
            let tasks = if ids.len() == 1 { "task" } else { "tasks" };
            println!("marks {tasks} {} as done", ids.join(", "));
            println!("{write} {file}");
        }
        Command::Clean => println!("removes the tasks that are done; {write} {file}"),
    }
}
