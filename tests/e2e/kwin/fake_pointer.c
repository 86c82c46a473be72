/*
 * A pointer for the whole-program tests on KWin's Wayland session, through
 * KWin's fake-input interface (org_kde_kwin_fake_input, which a headless
 * KWin offers to any client when started with
 * KWIN_WAYLAND_NO_PERMISSION_CHECKS=1).
 *
 * Reads one command a line on standard input and answers each with one
 * line on standard output once KWin has received it:
 *
 *   move X Y       ->  "ok": the pointer moves to global point (X, Y)
 *   press B        ->  "ok": button B goes down (1 left, 2 middle, 3 right)
 *   release B      ->  "ok": button B goes up
 *   anything else  ->  "error ..."
 *
 * The interface is described here by hand: its requests, in the order of
 * their opcodes, with their signatures. It has no events.
 */
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wayland-client.h>

enum {
	AUTHENTICATE = 0,
	BUTTON = 2,
	POINTER_MOTION_ABSOLUTE = 9,
};

/* No request takes an object: every argument's type is none. */
static const struct wl_interface *no_types[] = {NULL, NULL, NULL};

static const struct wl_message fake_input_requests[] = {
	{"authenticate", "ss", no_types},
	{"pointer_motion", "ff", no_types},
	{"button", "uu", no_types},
	{"axis", "uf", no_types},
	{"touch_down", "2uff", no_types},
	{"touch_motion", "2uff", no_types},
	{"touch_up", "2u", no_types},
	{"touch_cancel", "2", no_types},
	{"touch_frame", "2", no_types},
	{"pointer_motion_absolute", "3ff", no_types},
};

static const struct wl_interface fake_input_interface = {
	"org_kde_kwin_fake_input", 3,
	sizeof fake_input_requests / sizeof fake_input_requests[0], fake_input_requests,
	0, NULL,
};

struct state {
	struct wl_proxy *fake_input;
};

static void global(void *data, struct wl_registry *registry, uint32_t name,
		   const char *interface, uint32_t version)
{
	struct state *state = data;
	if (strcmp(interface, fake_input_interface.name) == 0 && version >= 3)
		state->fake_input = wl_registry_bind(registry, name, &fake_input_interface, 3);
}

static void global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
	(void)data;
	(void)registry;
	(void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

static int button_code(const char *button)
{
	if (strcmp(button, "1") == 0)
		return BTN_LEFT;
	if (strcmp(button, "2") == 0)
		return BTN_MIDDLE;
	if (strcmp(button, "3") == 0)
		return BTN_RIGHT;
	return -1;
}

int main(void)
{
	struct wl_display *display = wl_display_connect(NULL);
	if (display == NULL) {
		fprintf(stderr, "fake pointer: no Wayland display\n");
		return 1;
	}
	struct state state = {NULL};
	struct wl_registry *registry = wl_display_get_registry(display);
	wl_registry_add_listener(registry, &registry_listener, &state);
	wl_display_roundtrip(display);
	if (state.fake_input == NULL) {
		fprintf(stderr, "fake pointer: the compositor offers no fake input\n");
		return 1;
	}
	wl_proxy_marshal(state.fake_input, AUTHENTICATE, "Tarnhollow tests", "to press on the program");
	wl_display_roundtrip(display);

	char line[256];
	setvbuf(stdout, NULL, _IOLBF, 0);
	while (fgets(line, sizeof line, stdin) != NULL) {
		double x, y;
		char word[16], button[16];
		int code;
		if (sscanf(line, "move %lf %lf", &x, &y) == 2) {
			wl_proxy_marshal(state.fake_input, POINTER_MOTION_ABSOLUTE,
					 wl_fixed_from_double(x), wl_fixed_from_double(y));
		} else if (sscanf(line, "%15s %15s", word, button) == 2 &&
			   (strcmp(word, "press") == 0 || strcmp(word, "release") == 0) &&
			   (code = button_code(button)) >= 0) {
			wl_proxy_marshal(state.fake_input, BUTTON, (uint32_t)code,
					 (uint32_t)(strcmp(word, "press") == 0));
		} else {
			printf("error unknown command\n");
			continue;
		}
		if (wl_display_roundtrip(display) < 0) {
			printf("error the compositor went away\n");
			break;
		}
		printf("ok\n");
	}
	wl_proxy_destroy(state.fake_input);
	wl_registry_destroy(registry);
	wl_display_disconnect(display);
	return 0;
}
