#include "app/core/SurveillanceAttente.h"

#include <gtest/gtest.h>

namespace essai_surveillance {

class TSupervisionEssai : public TGestionAttenteMaxInterlocuteur
{
    CV_CLASSE(TSupervisionEssai, TGestionAttenteMaxInterlocuteur)

    TSupervisionEssai() = default;
    void Surveiller() override { ++Etapes; }
    Integer Etapes = 0;
};

TEST(SurveillanceAttente, SupervisorStepRunsFromTheIdlePassesOnlyWhileItIsActive)
{
    TServicesApplication::Finaliser();
    auto* objet = Nouveau<TSupervisionEssai>();
    const Ref<IGestionAttenteMaxInterlocuteur> supervision(objet);
    const Ref<IServiceCalvern> s = InscrireSurveillanceAttente(supervision);
    EXPECT_EQ(TServicesApplication::Nombre(TypeDeclenchementServiceCalvern::dsiIdle, TypePrioriteServiceCalvern::psiIndifferent), 1);
    TServicesApplication::Invoquer(TypeDeclenchementServiceCalvern::dsiIdle);
    EXPECT_EQ(objet->Etapes, 0);
    objet->ServiceInactivite()->SetActive(true);
    EXPECT_TRUE(s->GetActif());
    EXPECT_TRUE(TServicesApplication::Invoquer(TypeDeclenchementServiceCalvern::dsiIdle));
    EXPECT_EQ(objet->Etapes, 1);
    TServicesApplication::Arreter();
    EXPECT_FALSE(objet->ServiceInactivite()->EstActive()) << "stopping the services stops the supervision";
    EXPECT_TRUE(TServicesApplication::Enlever(s));
    TServicesApplication::Finaliser();
}

} // namespace essai_surveillance
