#pragma once
// The skin service: the skin data of the two variants that forms use and
// the catalogue of named colour sets the user chooses from. The
// application registers it under IGestionSkin in the extension dictionary.

#include "CommunProduits/Affichage/CVSkin.h"

#include "core/object/ObjetInterfacable.h"
#include "transport/invocation/InvocateursMultiples.h"

#include <QList>
#include <QMap>

struct IGestionSkin : virtual IInterface
{
    CV_INTERFACE(IGestionSkin, IInterface, "{963E875E-9014-4F46-8E76-BC030FBE1F9A}")
    // Owned by the service; nullptr for a variant that does not exist.
    virtual TCVSkinData* GetSkinData(Integer ARang) = 0;
    // Gives the variant's data to the component's skin helper, when it has one.
    virtual void AppliquerSkinData(TComponent* AControle, Integer ARang) = 0;
    virtual TJeuxCouleurs GetJeuxCouleursSkinData(Integer ARang) = 0;
    virtual TJeuxCouleurs GetJeuxCouleursVariante(Integer AVariante) = 0;
    virtual void SetJeuxCouleursVariante(Integer AVariante, const TJeuxCouleurs& AJeuxCouleurs) = 0;
    virtual Integer NombreJeuxCouleurs() = 0;
    // Empty beyond the end.
    virtual QString NomJeuxCouleurs(Integer ARang) = 0;
    // By name ignoring case under the user's locale.
    virtual bool TrouverJeuxCouleurs(const QString& ANom, TJeuxCouleurs& AJeuxCouleurs) = 0;
    // The neutral set beyond the end.
    virtual TJeuxCouleurs JeuxCouleursParRang(Integer ARang) = 0;
};

// A window's colour set changed: the new set.
using TJeuCouleursFenetreChangeEvent = TMethode<void(const TJeuxCouleurs&)>;

class TGestionSkin : public TObjetInterfacable, public virtual IGestionSkin
{
    CV_CLASSE(TGestionSkin, TObjetInterfacable)
    CV_INTERFACES(TGestionSkin, IGestionSkin)

    // No window style is loaded: the toolkit paints its own look.
    explicit TGestionSkin(TLiberation ALiberation = TLiberation::ALaDerniereReference);
    // Each colour set broadcast through the manager's window colour-set
    // event goes to the skin data of variant 1.
    explicit TGestionSkin(TGestionnaireInvocateursMultiples* AGestionnaireInvocateurs,
                          TLiberation ALiberation = TLiberation::ALaDerniereReference);
    ~TGestionSkin() override;

    TCVSkinData* GetSkinData(Integer ARang) override;
    void AppliquerSkinData(TComponent* AControle, Integer ARang) override;
    TJeuxCouleurs GetJeuxCouleursSkinData(Integer ARang) override;
    TJeuxCouleurs GetJeuxCouleursVariante(Integer AVariante) override;
    void SetJeuxCouleursVariante(Integer AVariante, const TJeuxCouleurs& AJeuxCouleurs) override;
    Integer NombreJeuxCouleurs() override { return Integer(FJeuxCouleurs.size()); }
    QString NomJeuxCouleurs(Integer ARang) override;
    bool TrouverJeuxCouleurs(const QString& ANom, TJeuxCouleurs& AJeuxCouleurs) override;
    TJeuxCouleurs JeuxCouleursParRang(Integer ARang) override;

private:
    void JeuCouleursFenetreChange(const TJeuxCouleurs& AJeuxCouleurs);

    // Kept counted so that the subscription can always be withdrawn.
    Ref<IInvocateurMultiple<TJeuCouleursFenetreChangeEvent>> FInvocateurJeuCouleurs;
    QList<TCVSkinData*> FSkinDatas;
    QList<TJeuxCouleurs> FJeuxCouleurs;
    QMap<Integer, TJeuxCouleurs> FJeuxCouleursParVariante;
};

// Orders colour sets by name under the user's locale, case-sensitive.
Integer ComparerJeuxCouleurs(const TJeuxCouleurs& A, const TJeuxCouleurs& B);
