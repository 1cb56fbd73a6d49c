#include "Game/Gameplay/ActorComponents/Enemy/EnemyFieldOfView.h"

#include "Engine/Scene/Object.h"

void EnemyFieldOfView::Switch(bool value)
{
    if (Object().ActiveSelf() != value)
        Object().SetActive(value);
}
