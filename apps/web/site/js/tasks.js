// Work cut into tasks, so no task holds the page long on a slow phone.

// f in a task of its own, as soon as the page is free: a chain of timeouts
// would be held 4 ms a link after a few.
const channel = new MessageChannel();
const queued = [];
channel.port1.onmessage = () => queued.shift()();
export function nextTask(f) {
  queued.push(f);
  channel.port2.postMessage(0);
}
