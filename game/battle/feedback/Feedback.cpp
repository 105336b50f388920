// Each event goes to the scene's feedback director, when there is one.
#include "game/battle/feedback/Feedback.h"

#include "game/battle/feedback/FeedbackDirector.h"

namespace zc::feedback {

// Passes each report on to the scene's director and does nothing when there is none. The director
// is asked for anew in every call, so no pointer is kept across scenes, and the first report may
// be the one that makes it.
void BattleAhead() {
    if (FeedbackDirector* director = FeedbackDirector::Get()) director->WarmUp();
}

void Hit(Body& body, bool critical) {
    if (FeedbackDirector* director = FeedbackDirector::Get()) director->Hit(body, critical);
}

void Death(Body& body, GameObject* blood) {
    if (FeedbackDirector* director = FeedbackDirector::Get()) director->Death(body, blood);
}

void BossDeath(Body& boss) {
    if (FeedbackDirector* director = FeedbackDirector::Get()) director->BossDeath(boss);
}

void ChainGone(glm::vec3 at) {
    if (FeedbackDirector* director = FeedbackDirector::Get()) director->ChainGone(at);
}

// The place is not used: the whole view shakes equally. Two bursts at 0.45 bring the trauma to
// 0.9, a third caps it at 1.
void Explosion(glm::vec3) {
    if (FeedbackDirector* director = FeedbackDirector::Get()) director->Shake(director->explosionShake);
}

// Shake only; the vignette starts in HeroHurt, which adds a shake of its own.
void BossStrike() {
    if (FeedbackDirector* director = FeedbackDirector::Get()) director->Shake(director->strikeShake);
}

void HeroHurt() {
    if (FeedbackDirector* director = FeedbackDirector::Get()) director->HeroHurt();
}

void Won() {
    if (FeedbackDirector* director = FeedbackDirector::Get()) director->Won();
}

void CoinsPaid(RectTransform& shownIn) {
    if (FeedbackDirector* director = FeedbackDirector::Get()) director->CoinsPaid(shownIn);
}

void GatePass() {
    if (FeedbackDirector* director = FeedbackDirector::Get()) director->GatePass();
}

void CardDealt() {
    if (FeedbackDirector* director = FeedbackDirector::Get()) director->CardDealt();
}

} // namespace zc::feedback
