// Work cut into tasks, so no task holds the page long on a slow phone.

// f in a task of its own, as soon as the page is free. The task scheduler
// where there is one: a chain of timeouts is held 4 ms a link after a few, and
// a message port runs the messages that arrive while it works in the same task.
const post = globalThis.scheduler && typeof globalThis.scheduler.postTask === "function"
  ? (f) => globalThis.scheduler.postTask(f)
  : (f) => setTimeout(f, 0);
export const nextTask = (f) => { post(f); };
