#include <SDL.h>

#include <cstdio>
#include <cstring>

// The least that shows a frame in a window of the game's size, for the benchmarks to compare with. With --hold it
// stays until it is closed or killed.
int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fputs("The first frame is shown\n", stderr);
    if (argc < 2 || std::strcmp(argv[1], "--hold") != 0) return 0;
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) SDL_RenderPresent(renderer);
}
