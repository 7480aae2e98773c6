#include "CommunProduits/Affichage/GestionSkin.h"

#include "compat/nls/Nls.h"

#include <algorithm>

Integer ComparerJeuxCouleurs(const TJeuxCouleurs& A, const TJeuxCouleurs& B)
{
    return CompareStringLocale(A.Nom, B.Nom, 0) - CSTR_EQUAL;
}

TGestionSkin::TGestionSkin(TLiberation ALiberation) : TObjetInterfacable(ALiberation)
{
    FJeuxCouleurs = {JeuxCouleursFramboise(), JeuxCouleursFraise(),    JeuxCouleursCitrouille(), JeuxCouleursMandarine(),
                     JeuxCouleursMure(),      JeuxCouleursLavande(),   JeuxCouleursPrune(),      JeuxCouleursBleu(),
                     JeuxCouleursBleuOcean(), JeuxCouleursBleuCanard(), JeuxCouleursEmeraude(),  JeuxCouleursTaupe(),
                     JeuxCouleursFeuille(),   JeuxCouleursChocolat()};
    std::stable_sort(FJeuxCouleurs.begin(), FJeuxCouleurs.end(),
                     [](const TJeuxCouleurs& a, const TJeuxCouleurs& b) { return ComparerJeuxCouleurs(a, b) < 0; });
    for (int i = 0; i < 2; ++i) {
        TCVSkinData* donnees = Nouveau<TCVSkinData>(nullptr);
        donnees->SetJeuxCouleurs(JeuxCouleursNeutre());
        FSkinDatas.append(donnees);
    }
    SetJeuxCouleursVariante(0, JeuxCouleursCitrouille());
    SetJeuxCouleursVariante(1, JeuxCouleursNeutre());
}

TGestionSkin::TGestionSkin(TGestionnaireInvocateursMultiples* AGestionnaireInvocateurs, TLiberation ALiberation)
    : TGestionSkin(ALiberation)
{
    if (!AGestionnaireInvocateurs)
        return;
    FInvocateurJeuCouleurs = AGestionnaireInvocateurs->GetInvocateur<TJeuCouleursFenetreChangeEvent>();
    if (FInvocateurJeuCouleurs)
        FInvocateurJeuCouleurs->Abonner(TJeuCouleursFenetreChangeEvent::De<&TGestionSkin::JeuCouleursFenetreChange>(this));
}

void TGestionSkin::JeuCouleursFenetreChange(const TJeuxCouleurs& AJeuxCouleurs)
{
    if (TCVSkinData* donnees = GetSkinData(1))
        donnees->SetJeuxCouleurs(AJeuxCouleurs);
}

TGestionSkin::~TGestionSkin()
{
    if (FInvocateurJeuCouleurs)
        FInvocateurJeuCouleurs->Desabonner(
            TJeuCouleursFenetreChangeEvent::De<&TGestionSkin::JeuCouleursFenetreChange>(this));
    for (TCVSkinData* donnees : FSkinDatas)
        Liberer(donnees);
}

TCVSkinData* TGestionSkin::GetSkinData(Integer ARang)
{
    return ARang >= 0 && ARang < FSkinDatas.size() ? FSkinDatas[ARang] : nullptr;
}

void TGestionSkin::AppliquerSkinData(TComponent* AControle, Integer ARang)
{
    if (ISkinnable* skinnable = SkinnableDe(AControle))
        skinnable->SetCVSkinData(GetSkinData(ARang));
}

TJeuxCouleurs TGestionSkin::GetJeuxCouleursSkinData(Integer ARang)
{
    TCVSkinData* donnees = GetSkinData(ARang);
    return donnees ? donnees->JeuxCouleurs() : JeuxCouleursNeutre();
}

TJeuxCouleurs TGestionSkin::GetJeuxCouleursVariante(Integer AVariante)
{
    return FJeuxCouleursParVariante.value(AVariante, JeuxCouleursNeutre());
}

void TGestionSkin::SetJeuxCouleursVariante(Integer AVariante, const TJeuxCouleurs& AJeuxCouleurs)
{
    FJeuxCouleursParVariante.insert(AVariante, AJeuxCouleurs);
    if (TCVSkinData* donnees = GetSkinData(AVariante))
        donnees->SetJeuxCouleurs(AJeuxCouleurs);
}

QString TGestionSkin::NomJeuxCouleurs(Integer ARang)
{
    return ARang >= 0 && ARang < FJeuxCouleurs.size() ? FJeuxCouleurs[ARang].Nom : QString();
}

bool TGestionSkin::TrouverJeuxCouleurs(const QString& ANom, TJeuxCouleurs& AJeuxCouleurs)
{
    for (const TJeuxCouleurs& jeu : FJeuxCouleurs)
        if (CompareStringLocale(jeu.Nom, ANom, NORM_IGNORECASE) == CSTR_EQUAL) {
            AJeuxCouleurs = jeu;
            return true;
        }
    return false;
}

TJeuxCouleurs TGestionSkin::JeuxCouleursParRang(Integer ARang)
{
    return ARang >= 0 && ARang < FJeuxCouleurs.size() ? FJeuxCouleurs[ARang] : JeuxCouleursNeutre();
}
