/*
 * A weston module for the whole-program tests: a seat with a pointer that
 * the test drives, and the place of a window found by its title. Weston's
 * headless back end has no input devices, so without this a test could not
 * press anything.
 *
 * Loaded with `weston --modules=/path/test_seat.so`. The test names two
 * FIFOs in the environment weston starts with: TARNHOLLOW_SEAT_COMMANDS, read
 * one line per command, and TARNHOLLOW_SEAT_REPLIES, where each command gets
 * exactly one line back once it has been carried out:
 *
 *   window TITLE   ->  "X Y WIDTH HEIGHT": the surface of the topmost window
 *                      titled exactly TITLE, in global coordinates; "none"
 *   popup          ->  the same for the topmost pop-up (an open menu)
 *   close TITLE    ->  "ok" once the topmost window titled TITLE has been
 *                      asked to close, as a desktop's close command does it;
 *                      "none"
 *   move X Y       ->  "ok": the pointer moves to global point (X, Y)
 *   press B        ->  "ok": button B goes down (1 left, 2 middle, 3 right)
 *   release B      ->  "ok": button B goes up
 *   anything else  ->  "error ..."
 */
#include <errno.h>
#include <fcntl.h>
#include <linux/input-event-codes.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <libweston/libweston.h>
#include <libweston/version.h>

/* Built against libweston 10 (Debian 12) or 14 (Debian 13). Since 11 the
 * desktop part lives inside libweston; since 12 points are typed
 * coordinates rather than pairs of numbers. */
#if WESTON_VERSION_MAJOR >= 11
#include <libweston/desktop.h>
#else
#include <libweston-desktop/libweston-desktop.h>
#endif

/* libweston exports these for its back ends but declares them only in
 * headers it does not install. */
void weston_seat_init(struct weston_seat *seat, struct weston_compositor *ec,
		      const char *seat_name);
int weston_seat_init_pointer(struct weston_seat *seat);
void weston_seat_release(struct weston_seat *seat);
#if WESTON_VERSION_MAJOR >= 12
void notify_motion_absolute(struct weston_seat *seat, const struct timespec *time,
			    struct weston_coord_global pos);
#else
void notify_motion_absolute(struct weston_seat *seat, const struct timespec *time,
			    double x, double y);
#endif
void notify_button(struct weston_seat *seat, const struct timespec *time,
		   int32_t button, enum wl_pointer_button_state state);
void notify_pointer_frame(struct weston_seat *seat);

struct test_seat {
	struct weston_compositor *compositor;
	struct weston_seat seat;
	int commands_fd;
	int replies_fd;
	struct wl_event_source *commands_source;
	struct wl_listener compositor_destroy;
	char line[1024];
	size_t line_length;
};

static void
reply(struct test_seat *ts, const char *text)
{
	size_t length = strlen(text);
	char out[256];

	if (length > sizeof(out) - 2)
		length = sizeof(out) - 2;
	memcpy(out, text, length);
	out[length++] = '\n';
	/* A few bytes into a FIFO that the module itself holds open. */
	if (write(ts->replies_fd, out, length) != (ssize_t)length)
		weston_log("test seat: reply lost: %s\n", strerror(errno));
}

/* The topmost view of a window titled `title`, or of a pop-up when `title`
 * is NULL: a pop-up's view is the only one placed relative to another. */
static struct weston_view *
find_view(struct test_seat *ts, const char *title)
{
	struct weston_view *view;

	/* The compositor's view list runs from the top of the stack down. */
	wl_list_for_each(view, &ts->compositor->view_list, link) {
		struct weston_desktop_surface *window =
			weston_surface_get_desktop_surface(view->surface);
		const char *window_title;

		if (window == NULL)
			continue;
		if (title == NULL) {
			if (view->geometry.parent != NULL)
				return view;
			continue;
		}
		window_title = weston_desktop_surface_get_title(window);
		if (window_title != NULL && strcmp(window_title, title) == 0)
			return view;
	}
	return NULL;
}

static void
report_place(struct test_seat *ts, const char *title)
{
	struct weston_view *view = find_view(ts, title);
	char answer[128];
	float x, y;

	if (view == NULL) {
		reply(ts, "none");
		return;
	}
	/* A view just made (an opening menu) is placed at the next repaint;
	 * place it now. From 12 on, reading an unplaced view aborts weston. */
	weston_view_update_transform(view);
#if WESTON_VERSION_MAJOR >= 12
	struct weston_coord_global corner =
		weston_coord_surface_to_global(view, weston_coord_surface(0, 0, view->surface));
	x = (float)corner.c.x;
	y = (float)corner.c.y;
#else
	weston_view_to_global_float(view, 0, 0, &x, &y);
#endif
	snprintf(answer, sizeof(answer), "%ld %ld %d %d", lroundf(x), lroundf(y),
		 view->surface->width, view->surface->height);
	reply(ts, answer);
}

static void
close_window(struct test_seat *ts, const char *title)
{
	struct weston_view *view = find_view(ts, title);

	if (view == NULL) {
		reply(ts, "none");
		return;
	}
	weston_desktop_surface_close(weston_surface_get_desktop_surface(view->surface));
	reply(ts, "ok");
}

static int
button_code(int button)
{
	switch (button) {
	case 1: return BTN_LEFT;
	case 2: return BTN_MIDDLE;
	case 3: return BTN_RIGHT;
	default: return -1;
	}
}

static void
run_command(struct test_seat *ts, const char *command)
{
	struct timespec now;
	double x, y;
	int button;
	char extra;

	weston_compositor_get_time(&now);
	if (strncmp(command, "window ", 7) == 0) {
		report_place(ts, command + 7);
	} else if (strcmp(command, "popup") == 0) {
		report_place(ts, NULL);
	} else if (strncmp(command, "close ", 6) == 0) {
		close_window(ts, command + 6);
	} else if (sscanf(command, "move %lf %lf %c", &x, &y, &extra) == 2) {
#if WESTON_VERSION_MAJOR >= 12
		struct weston_coord_global to = {.c = {.x = x, .y = y}};
		notify_motion_absolute(&ts->seat, &now, to);
#else
		notify_motion_absolute(&ts->seat, &now, x, y);
#endif
		notify_pointer_frame(&ts->seat);
		reply(ts, "ok");
	} else if ((sscanf(command, "press %d %c", &button, &extra) == 1 ||
		    sscanf(command, "release %d %c", &button, &extra) == 1) &&
		   button_code(button) >= 0) {
		notify_button(&ts->seat, &now, button_code(button),
			      command[0] == 'p' ? WL_POINTER_BUTTON_STATE_PRESSED
						: WL_POINTER_BUTTON_STATE_RELEASED);
		notify_pointer_frame(&ts->seat);
		reply(ts, "ok");
	} else {
		reply(ts, "error unknown command");
	}
}

static int
on_commands_readable(int fd, uint32_t mask, void *data)
{
	struct test_seat *ts = data;
	char chunk[256];
	ssize_t got;

	(void)mask;
	while ((got = read(fd, chunk, sizeof(chunk))) > 0) {
		for (ssize_t i = 0; i < got; i++) {
			if (chunk[i] != '\n') {
				/* An overlong line is cut short; its command then fails. */
				if (ts->line_length < sizeof(ts->line) - 1)
					ts->line[ts->line_length++] = chunk[i];
				continue;
			}
			ts->line[ts->line_length] = '\0';
			ts->line_length = 0;
			run_command(ts, ts->line);
		}
	}
	return 0;
}

static void
on_compositor_destroy(struct wl_listener *listener, void *data)
{
	struct test_seat *ts = wl_container_of(listener, ts, compositor_destroy);

	(void)data;
	wl_event_source_remove(ts->commands_source);
	close(ts->commands_fd);
	close(ts->replies_fd);
	weston_seat_release(&ts->seat);
	free(ts);
}

/* Opened read-write so that neither open blocks and the command FIFO never
 * reports end-of-file when one writer of the test goes away. */
static int
open_fifo(const char *variable)
{
	const char *path = getenv(variable);
	int fd;

	if (path == NULL) {
		weston_log("test seat: %s is not set\n", variable);
		return -1;
	}
	fd = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
	if (fd < 0)
		weston_log("test seat: cannot open %s: %s\n", path, strerror(errno));
	return fd;
}

WL_EXPORT int
wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[])
{
	struct test_seat *ts;

	(void)argc;
	(void)argv;
	ts = calloc(1, sizeof(*ts));
	if (ts == NULL)
		return -1;
	ts->compositor = compositor;
	ts->commands_fd = open_fifo("TARNHOLLOW_SEAT_COMMANDS");
	ts->replies_fd = open_fifo("TARNHOLLOW_SEAT_REPLIES");
	if (ts->commands_fd < 0 || ts->replies_fd < 0)
		goto fail;
	/* Blocking writes: no reply is dropped for want of room in the FIFO. */
	fcntl(ts->replies_fd, F_SETFL, fcntl(ts->replies_fd, F_GETFL) & ~O_NONBLOCK);

	weston_seat_init(&ts->seat, compositor, "test-seat");
	if (weston_seat_init_pointer(&ts->seat) < 0)
		goto fail_seat;
	ts->commands_source = wl_event_loop_add_fd(
		wl_display_get_event_loop(compositor->wl_display), ts->commands_fd,
		WL_EVENT_READABLE, on_commands_readable, ts);
	if (ts->commands_source == NULL)
		goto fail_seat;
	weston_compositor_add_destroy_listener_once(compositor, &ts->compositor_destroy,
						    on_compositor_destroy);
	weston_log("test seat: ready\n");
	return 0;

fail_seat:
	weston_seat_release(&ts->seat);
fail:
	if (ts->commands_fd >= 0)
		close(ts->commands_fd);
	if (ts->replies_fd >= 0)
		close(ts->replies_fd);
	free(ts);
	return -1;
}
