#pragma once

#include <vector>

#include "platform/scene/Action.h"

namespace engine {

// Runs its parts together; done when the longest is done. Retains its parts.
class Spawn : public Action {
public:
    template <class... Parts>
    static Spawn* create(Parts*... parts) { return create(std::vector<Action*>{parts...}); }
    static Spawn* create(const std::vector<Action*>& parts);

    void start(Node* target) override;
    float step(float seconds) override;
    bool isDone() const override;
    float duration() const override;

protected:
    Spawn() = default;
    ~Spawn() override;
    bool init(const std::vector<Action*>& parts);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    std::vector<Action*> parts_;
};

}  // namespace engine
